/*
 * Draws one partner as a row: the fixed parts are built in the constructor, and the changing
 * numbers come from the shared model on each timer tick. Deploying and resting change the model
 * first and then share one path that informs the server and swaps the two buttons. A tap on the
 * portrait asks the roster to open the details. In info mode neither button exists, and the
 * missing deploy button is also what turns that tap off. The timer runs until stopUpdate is
 * called.
 */
#include "screens/partners/partner/PartnerPanel.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{5, 0, 710, 150};
constexpr Rect kPortrait{22, 14, 122, 122};
// Given in the row's coordinates; the constructor takes off the portrait's corner, which puts the
// figure at (61, 114) inside it, halfway across its 122 px.
constexpr Point kFigureAt{83, 128};
constexpr double kFigureScale = 0.9;  // the figure fills its portrait
constexpr Rect kName{160, 12, 260, 36};
constexpr Point kSlotsAt{420, 12};
constexpr double kSlotPitch = 30;
constexpr Rect kPowerPlate{160, 54, 202, 35};
constexpr Rect kStrengthPlate{374, 54, 150, 35};
constexpr Point kLvAt{160, 100};
constexpr Rect kLevel{208, 99, 96, 34};
constexpr Rect kExpBack{300, 104, 336, 26};
// Ten segments of 30 px at this pitch, inset by 8, end at 326 and so stay inside the 336 px back.
constexpr double kSegmentPitch = 32, kSegmentHeight = 18;
constexpr double kFullPercent = 100;
constexpr Point kButtonAt{555, 44};  // inside the screen, under the tutorial's deploy hole
constexpr int kDeploySkin = 5, kRestSkin = 7;
constexpr int kLevelForHint = 30;

// Hands over an owned image, which the button takes as its icon.
std::unique_ptr<Node> icon(const char* name) {
    return std::make_unique<Image>(sharedTexture(name));
}

using reach::model;
}  // namespace

PartnerPanel::PartnerPanel(const std::string& partnerId, bool infoMode) : partnerId_(partnerId) {
    name = "PartnerPanel";
    Partener partner(partnerId);
    templateId_ = partner.getBasicId();
    // The frame and all of the portrait come from the figures' page, so that a
    // list of rows draws its portraits together.
    add<PartnerBaidi>(kFrame.w, kFrame.h, figureTexture("baidi")).moveTo(kFrame.x, kFrame.y);

    portrait_ = &add<Node>();
    portrait_->name = "PartnerPanel.portrait";
    portrait_->moveTo(kPortrait.x, kPortrait.y);
    // An empty backdrop name means that the tier has none, and the figure then stands without one.
    if (*partners::tierBackdrop(templateId_))
        portrait_->add<PartnerBaidi>(kPortrait.w, kPortrait.h, figureTexture(partners::tierBackdrop(templateId_)));
    // A template without a figure gives null, and the row is built without it.
    if (auto clip = partners::roleClip(templateId_, kFigureScale)) {
        clip->moveTo(kFigureAt.x - kPortrait.x, kFigureAt.y - kPortrait.y);
        portrait_->addChild(std::move(clip));
    }
    // Added after the figure, so the border covers the figure's edges.
    auto& border = portrait_->add<Image>(figureTexture("toubg"));
    border.setSize(kPortrait.w, kPortrait.h);
    if (!infoMode) {
        auto& view = portrait_->add<Image>(figureTexture("viewimg"));
        view.moveTo(4, kPortrait.h - 40);
        view.touchable = false;
    }
    listen(portrait_->touch(), [this](TouchEvent& e) { portraitTouch(e); });
    // Checked only while the row is built, so a partner passing level 30 gets the hint when its
    // row is next made. Level 30 itself does not count.
    if (model()->getPartnerLv(partnerId_) > kLevelForHint)
        hint_ = &partners::picture(*this, "infotishi", kPortrait.x + kPortrait.w - 30, kPortrait.y - 6);

    partners::label(*this, kName, partner.getPartnerName(), TextStyle(28, partners::cardColour(templateId_)).bold());
    slots_ = &add<Node>();
    slots_->moveTo(kSlotsAt.x, kSlotsAt.y);
    slots_->touchable = false;

    add<PartnerBaidi>(kPowerPlate.w, kPowerPlate.h, "baidi2").moveTo(kPowerPlate.x, kPowerPlate.y);
    partners::picture(*this, "zhanliicon", kPowerPlate.x + 4, kPowerPlate.y + 2);
    power_ = &partners::label(*this, {kPowerPlate.x + 44, kPowerPlate.y + 4, kPowerPlate.w - 50, 30}, "",
                              TextStyle(22, 0x8A4A12).bold());
    add<PartnerBaidi>(kStrengthPlate.w, kStrengthPlate.h, "baidi2").moveTo(kStrengthPlate.x, kStrengthPlate.y);
    partners::picture(*this, "qianghuaicon", kStrengthPlate.x + 4, kStrengthPlate.y + 2);
    strengthen_ = &partners::label(*this, {kStrengthPlate.x + 44, kStrengthPlate.y + 4, kStrengthPlate.w - 50, 30}, "",
                                   TextStyle(22, 0x2D4272).bold());

    partners::picture(*this, "Lv", kLvAt.x, kLvAt.y);
    level_ = &partners::label(*this, kLevel, "", TextStyle(24, 0x5B3620).bold());
    auto& back = partners::picture(*this, "expdi", kExpBack.x, kExpBack.y);
    back.setSize(kExpBack.w, kExpBack.h);
    bar_ = &add<Node>();
    bar_->moveTo(kExpBack.x + 8, kExpBack.y + 4);
    bar_->touchable = false;

    if (!infoMode) {
        deploy_ = &add<UIButton>(
            kDeploySkin, [this] { deploy(); }, icon("chuzhanimg"));
        deploy_->name = "PartnerPanel.deploy";
        rest_ = &add<UIButton>(
            kRestSkin, [this] { rest(); }, icon("xiuxiimg"));
        rest_->name = "PartnerPanel.rest";
        // Both buttons end where the narrower rest button ends, inside the row's frame.
        rest_->moveTo(kButtonAt.x, kButtonAt.y);
        // With a rest button of 150 and a deploy button of 170, the deploy button moves 20 left to
        // 535 and both end at 705. A narrower deploy button is not moved.
        deploy_->moveTo(kButtonAt.x + std::min(0.0, rest_->width() - deploy_->width()), kButtonAt.y);
        // One of the two buttons is visible at a time; sendLineup keeps it so afterwards.
        const bool deployed = model()->getPatenerisBattle(partnerId_);
        deploy_->visible = !deployed;
        rest_->visible = deployed;
    }
    // Fills the labels, bar and slots at once; without it they would stay empty until the timer
    // first fires a second later.
    tick();
    timer_ = &makeTimer(kRefreshMs, 0, [this] { tick(); });
    timer_->start();
}

bool PartnerPanel::hintShown() const {
    return hint_ != nullptr;
}
const std::string& PartnerPanel::levelText() const {
    return level_->text();
}
const std::string& PartnerPanel::powerText() const {
    return power_->text();
}
const std::string& PartnerPanel::strengthenText() const {
    return strengthen_->text();
}

// Public so that the details popup can show a gain in experience without waiting for the tick.
void PartnerPanel::updateExp() {
    SocketData& m = *model();
    level_->setText(std::to_string(m.getPartnerLv(partnerId_)) + "/100");
    power_->setText(std::to_string(m.getPartnerZhanli(partnerId_)));
    updateExpBar();
}

// The result is cut to a whole number: 1 of 3 gives 33, and 250 of 200 is held at 100. A levelExp
// of 0 makes the share infinite or not a number, and both come out as 0.
int PartnerPanel::expPercent(double exp, double levelExp) {
    const double share = exp / levelExp;
    // Only up to a full bar matters; bounding first keeps a huge share from overflowing the cast.
    return std::isfinite(share) ? static_cast<int>(std::clamp(share * 100, 0.0, kFullPercent)) : 0;
}

void PartnerPanel::updateExpBar() {
    SocketData& m = *model();
    const int percent =
        expPercent(static_cast<double>(m.getPartnerExp(partnerId_)), static_cast<double>(m.getLvupExp(partnerId_)));
    // Each segment stands for ten percent, and the one in progress is drawn faint: 47 gives four
    // full and a faint fifth, 0 gives a single faint one, 100 gives ten full and none faint.
    fullSegments_ = std::clamp(percent / 10, 0, kSegments);
    faint_ = fullSegments_ < kSegments;
    bar_->removeChildren();
    for (int k = 0; k < fullSegments_ + (faint_ ? 1 : 0); ++k) {
        auto& seg = partners::picture(*bar_, "expbar", k * kSegmentPitch, 0);
        seg.setSize(kSegmentPitch - 2, kSegmentHeight);
        if (k == fullSegments_) seg.alpha = 0.5;
    }
}

// Nothing in this class starts the timer again, so the numbers stay frozen unless updateExp is
// called.
void PartnerPanel::stopUpdate() {
    timer_->stop();
}

void PartnerPanel::tick() {
    updateExp();
    strengthen_->setText(std::to_string(model()->getPartnerMinQianghuaLv(partnerId_)) + "/30");
    drawSlots();
}

void PartnerPanel::drawSlots() {
    slots_->removeChildren();
    // The bound keeps the lit pictures within the five dark ones laid below them, whatever the
    // model returns.
    lit_ = std::clamp(model()->getPartnerTupoLv(partnerId_), 0, 5);
    for (int k = 0; k < 5; ++k) partners::picture(*slots_, "tupodark", k * kSlotPitch, 0);
    for (int k = 0; k < lit_; ++k) partners::picture(*slots_, "1602", k * kSlotPitch, 0, 0.35);
}

// A touch counts as a tap by its vertical travel alone, since the list scrolls that way: from 500
// to 515 opens the details, from 500 to 520 does not.
void PartnerPanel::portraitTouch(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        touchStartY_ = e.global.y;
        return;
    }
    // deploy_ is null in info mode, so the popup's own portrait cannot open another popup.
    if (e.phase != TouchEvent::Phase::Ended || !deploy_) return;
    if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
    if (std::abs(e.global.y - touchStartY_) >= kTapDistance) return;
    GuideSteps::finishIf(46);
    // The roster is looked up at the tap and may be absent; then nothing opens.
    if (PartnerPanels* roster = GameConst::partnerPanels.get()) roster->addPartnerShow(partnerId_, templateId_);
}

// The count is taken from the model's lineup string at each press, so deployments made from other
// rows are included.
void PartnerPanel::deploy() {
    SocketData& m = *model();
    const auto count = static_cast<std::int32_t>(partners::ids(m.getBattlePartneridString()).size());
    if (count >= m.getMaxpartner()) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("上阵人数已满");
        // The tutorial's deploy step cannot be taken: it ends rather than lock the screen.
        if (GuideSteps::storedIs({GuideSteps::kDeploy})) GuideSteps::endTutorial();
        return;
    }
    GuideSteps::finishAndPlay(GuideSteps::kDeploy);
    // The model changes before the request goes out, because the rows rebuilt on the reply read
    // their state from it.
    m.shangzhenPartner(partnerId_);
    sendLineup(true);
}

void PartnerPanel::rest() {
    SocketData& m = *model();
    // The last deployed partner cannot be rested, so the lineup never becomes empty through this
    // button.
    if (partners::ids(m.getBattlePartneridString()).size() <= 1) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("至少上阵一个伙伴");
        return;
    }
    m.xiazhenPartner(partnerId_);
    sendLineup(false);
}

// Callable only when both buttons exist, so never in info mode. The buttons swap at once, without
// waiting for the server's reply.
void PartnerPanel::sendLineup(bool deployed) {
    if (MainPanelHost* mainPanel = GameConst::mainPanel.host()) mainPanel->needReset();
    // The reply may come after the roster has closed, so the callback holds a handle and looks it
    // up then. It does not capture this row, which updatePanels disposes of and replaces.
    auto roster = GameConst::partnerPanels.handle();
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2001(
            [roster] {
                if (PartnerPanels* r = roster.get()) r->updatePanels();
            },
            partnerId_, deployed, templateId_);
    deploy_->visible = !deployed;
    rest_->visible = deployed;
}

}  // namespace orl::game
