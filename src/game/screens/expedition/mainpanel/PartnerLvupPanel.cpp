/*
 * Shows a partner's new level as a toast driven by one timer and a frame handler. While waiting,
 * tick polls every two seconds until the main screen is shown, then stops the timer and starts the
 * slide. When the slide ends, frame restarts the same timer with the hold time, and the next tick
 * disposes of the panel.
 */
#include "screens/expedition/mainpanel/PartnerLvupPanel.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kFrameW = 200, kFrameH = 100;
constexpr Point kFigureAt{46, 92};
constexpr double kFigureScale = 0.55;
constexpr Point kLevelupAt{86, 14};
constexpr Rect kLevel{86, 54, 110, 34};
}  // namespace

PartnerLvupPanel::PartnerLvupPanel(int partnerId, int level) {
    name = "PartnerLvupPanel";
    touchable = false;
    moveTo(kStartX, kY);
    add<PartnerBaidi>(kFrameW, kFrameH, PartnerBaidi::MENGBAN).alpha = PartnerBaidi::kPlainDim;
    // Without a clip for this partner the toast still appears, just with no figure.
    if (auto clip = expedition::roleClip(partnerId)) {
        clip->setScale(kFigureScale);
        clip->moveTo(kFigureAt.x, kFigureAt.y);
        clip->play("play");
        addChild(std::move(clip));
    }
    add<Image>(sharedTexture("Levelup")).moveTo(kLevelupAt.x, kLevelupAt.y);
    TextFormat f;
    f.size = 26;
    f.bold = true;
    f.color = Color::rgb(0xFFE680);
    f.wrap = false;
    add<TextField>(kLevel.w, kLevel.h, "Lv." + std::to_string(level), f).moveTo(kLevel.x, kLevel.y);
    timer_ = &makeTimer(kWaitMs, 0, [this] { tick(); });
    timer_->start();
    everyFrame([this] { frame(); });
}

void PartnerLvupPanel::tick() {
    if (holding_) {
        timer_->stop();
        disPose();
        return;
    }
    if (sliding_ || !expedition::mainScreenShown()) return;
    timer_->stop();
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("lvup");
    sliding_ = true;
}

void PartnerLvupPanel::frame() {
    if (!sliding_ || !expedition::mainScreenShown()) return;
    // From 800 to 520 at 20 px a frame takes 14 frames. The slide freezes in place while another
    // panel covers the main screen.
    x -= kSlideStep;
    if (x > kRestX) return;
    x = kRestX;
    sliding_ = false;
    holding_ = true;
    // The new delay is set before the restart, so the next tick comes after the full hold.
    timer_->setDelay(kHoldMs);
    timer_->reset();
    timer_->start();
}

}  // namespace orl::game
