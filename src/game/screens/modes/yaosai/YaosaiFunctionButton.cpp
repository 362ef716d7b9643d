/*
 * Shows a mode's logo and turns a touch on it into a short sinking animation that ends in opening
 * the mode. began() starts the frame count, the per-frame listener drives pressStep(), and that
 * calls open() once the logo is back in place. They share pressFrame_, which is -1 at rest and 0
 * to kPressFrames during a press. The lock is worked out only in resetPanel(), so that must run
 * again when the player's highest map changes.
 */
#include "screens/modes/yaosai/YaosaiFunctionButton.h"

#include <fmt/format.h>

#include "foundation/date/FeatureUnlockTable.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/GuideSteps.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game {

namespace {
// The tutorial steps that point at a hub button, and the button each points at.
constexpr int kFarmStep = 15, kArenaStep = 41, kQianghuaStep = 68;
constexpr double kDotInset = 6;

// Without a player model this is 0, which leaves the button locked.
int highestMap() {
    SocketData* m = GameConst::socketData.get();
    return m ? m->getMaxMap() : 0;
}

// The one button that a pointer step of the tutorial lets through, or -1.
int pointedAt(int step) {
    if (step == kFarmStep) return YaosaiLogo::NONGCHANG;
    if (step == kArenaStep) return YaosaiLogo::JINGJI;
    return -1;
}
}  // namespace

int YaosaiFunctionButton::unlockMap(int modeId) {
    return FeatureUnlockTable::unlockMap(modeId);
}

// Names the map before the unlock map: an unlock map of 12 gives 第11个副本.
std::string YaosaiFunctionButton::lockedNotice(int modeId) {
    return fmt::format("在通过第{}个副本后开启", unlockMap(modeId) - 1);
}

YaosaiFunctionButton::YaosaiFunctionButton(int modeId, int hint)
    : buttonType_(modeId), mapneed_(unlockMap(modeId)), istishi_(hint) {
    name = fmt::format("YaosaiFunctionButton.{}", modeId);
    // An id with no unlock map is logged and stays locked, since resetPanel() requires mapneed_
    // above 0.
    if (mapneed_ == 0) log::problemOnce(fmt::format("hub-mode:{}", modeId), fmt::format("no hub mode {}", modeId));
    inner_ = &add<Node>();
    logo_ = &inner_->add<YaosaiLogo>(modeId);
    dot_ = &inner_->add<Image>(sharedTexture("infotishi"));
    dot_->name = "infotishi";
    dot_->touchable = false;
    dot_->moveTo(logo_->width() - dot_->drawWidth() - kDotInset, kDotInset);
    resetPanel();
    // The dot is decided once, with the lock as it is now.
    dot_->visible = istishi_ == 1 && clickCan_;
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) began();
    });
    everyFrame([this] {
        if (pressFrame_ >= 0) pressStep();
    });
}

bool YaosaiFunctionButton::dotShown() const {
    return dot_->visible;
}

void YaosaiFunctionButton::resetPanel() {
    clickCan_ = mapneed_ > 0 && mapneed_ <= highestMap();
    // Cleared first, so repeated calls neither stack grey filters nor leave one on a mode that has
    // opened.
    logo_->filters.clear();
    if (!clickCan_) logo_->filters.push_back(Filter::saturate(-1));  // grey
}

void YaosaiFunctionButton::began() {
    if (pressFrame_ >= 0) return;
    // While the tutorial points at one button, the others in its hole stay still.
    const int pointed = pointedAt(GuideSteps::stored());
    // With -1 every button goes on; during step 15 only the NONGCHANG button does.
    if (pointed >= 0 && pointed != buttonType_) return;
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
    if (buttonType_ == YaosaiLogo::JINGJI) GuideSteps::finishIf(kArenaStep);
    if (buttonType_ == YaosaiLogo::NONGCHANG) GuideSteps::finishIf(kFarmStep);
    if (buttonType_ == YaosaiLogo::QIANGHUA) GuideSteps::finishIf(kQianghuaStep);
    pressFrame_ = 0;
    touchable = false;
}

// Each of the first four calls takes 4 points off width and height and shifts the node by 2, half
// as much, so the logo shrinks around its centre: 16 points smaller and 8 further in at the
// deepest. The fifth call restores it and opens the mode.
void YaosaiFunctionButton::pressStep() {
    if (pressFrame_ < kPressFrames) {
        ++pressFrame_;
        inner_->setWidth(inner_->width() - kPressShrink);
        inner_->setHeight(inner_->height() - kPressShrink);
        inner_->x += kPressShift;
        inner_->y += kPressShift;
        return;
    }
    // The count, size and touches are restored before open(), so the button can be pressed again
    // whichever way open() returns.
    pressFrame_ = -1;
    inner_->scaleX = inner_->scaleY = 1;
    inner_->moveTo(0, 0);
    touchable = true;
    open();
}

void YaosaiFunctionButton::open() {
    MainWin* main = GameConst::mainwin.get();
    if (!main) return;
    // The lock is the one found by the last resetPanel(), not a fresh look at the player's map.
    if (!clickCan_) {
        main->showTishi(lockedNotice(buttonType_));
        return;
    }
    switch (buttonType_) {
        case YaosaiLogo::JINGJI:
            main->LoadingJingjiAssets();
            break;
        case YaosaiLogo::NONGCHANG:
            main->LoadingNongchangAssets();
            break;
        case YaosaiLogo::XUNBAO:
            main->LoadingXunbaoAssets();
            break;
        case YaosaiLogo::HEILONG:
            main->LoadingHeilongAssets();
            break;
        case YaosaiLogo::SHILIANTA:
            main->LoadingShilianAssets();
            break;
        case YaosaiLogo::TIANTI:
            main->LoadingTiantiAssets();
            break;
        case YaosaiLogo::ZHIZUNBANG:
            main->LoadingZhizunAssets();
            break;
        case YaosaiLogo::ZUANSHENG:
            main->LoadingZhuanshengAssets();
            break;
        case YaosaiLogo::TUJIAN:
            main->LoadingTujianAssets();
            break;
        case YaosaiLogo::QIANGHUA:
            main->LoadingQianghuaAssets("", true, 1);
            break;
        case YaosaiLogo::SHOP:
            main->LoadingShopAssets();
            break;
        case YaosaiLogo::BAOSHI:
            main->LoadingBaoshiAssets();
            break;
        case YaosaiLogo::TUANDUI:
            main->LoadingTuanduiAssets();
            break;
        // An unlocked id without its own case opens nothing.
        default:
            break;
    }
}

}  // namespace orl::game
