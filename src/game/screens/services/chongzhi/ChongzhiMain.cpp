/*
 * Builds the recharge window when the server has answered action 9102, then keeps its VIP level,
 * experience bar and numbers current. Until build has run the window is empty, which is why the
 * accessors test their pointers and updateExp tests built_. The tier panels get updateExp as their
 * callback, and toggle swaps the tiers for the VIP pages.
 */
#include "screens/services/chongzhi/ChongzhiMain.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "screens/services/chongzhi/ChongzhiPanel.h"
#include "screens/services/chongzhi/RechargeTiers.h"
#include "screens/services/chongzhi/VipTequanWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{30, 110, 660, 1110};
constexpr Rect kStrip{70, 170, 580, 100};
constexpr Point kToggleAt{82, 188};
constexpr Point kVipsAt{236, 190};
constexpr Point kLevelAt{310, 182};
constexpr double kDigitScale = 1.5, kExpScale = 0.6;
constexpr Point kBarAt{410, 186};
constexpr double kExpTop = 228;
constexpr double kSlashGap = 20;
constexpr Point kDividerAt{80, 272};
constexpr double kDividerW = 560;
constexpr Rect kTierArea{70, 290, 580, 680};
constexpr double kTierLeft = 12, kTierTop = 14, kColumnPitch = 290, kRowPitch = 160;
constexpr double kTierScaleX = 1.1, kTierScaleY = 1.2;
constexpr double kCloseScale = 1.5;
}  // namespace

ChongzhiMain::ChongzhiMain() {
    name = "ChongzhiMain";
    GameSocket* s = GameConst::socket.get();
    // Without a socket nothing is asked, and the window stays empty.
    if (!s) return;
    s->send_Action9102(whileAlive([this] {
        // The socket is fetched anew because it may have gone by the time the answer comes. The
        // credit reply is ignored here, and build doesn't wait for it.
        if (GameSocket* again = GameConst::socket.get()) again->askRechargeCredit([](const RechargeCredit&) {});
        build();
    }));
}

void ChongzhiMain::build() {
    // The updateExp call at the end of build returns at once unless this is set.
    built_ = true;
    close_ = services::dialogFrame(*this, kFrame, "充值", whileAlive([this] { disPose(); }), 0, kCloseScale).close;
    add<PartnerBaidi>(kStrip.w, kStrip.h, "toumingdi").moveTo(kStrip.x, kStrip.y);
    auto& divider = add<Image>(sharedTexture("fengebar"));
    divider.setSize(kDividerW, divider.drawHeight());
    divider.moveTo(kDividerAt.x, kDividerAt.y);
    toggle_ = &add<MyButton>("chakan", whileAlive([this] { toggle(); }));
    toggle_->name = "chakan";
    toggle_->setScaleWhenDown(0.95);
    toggle_->moveTo(kToggleAt.x, kToggleAt.y);
    add<Image>(sharedTexture("vips")).moveTo(kVipsAt.x, kVipsAt.y);
    level_ = &add<NumberShower>();
    level_->setScale(kDigitScale);
    level_->moveTo(kLevelAt.x, kLevelAt.y);

    add<PartnerBaidi>(kBarW, kBarH, "bardi").moveTo(kBarAt.x, kBarAt.y);
    // The filling slides left inside a resting copy of itself, so the bar keeps
    // the picture's round ends at every share.
    auto& barView = add<Node>();
    barView.moveTo(kBarAt.x, kBarAt.y);
    bar_ = &barView.add<Image>(sharedTexture("vipexpbar"));
    bar_->setSize(kBarW, kBarH);
    auto mask = std::make_unique<Image>(sharedTexture("vipexpbar"));
    mask->setSize(kBarW, kBarH);
    barView.setMask(std::move(mask));
    expRow_ = &add<Node>();
    // The row's children are placed in unscaled units, so the gap of 20 before the goal appears as
    // 12.
    expRow_->setScale(kExpScale);
    exp_ = &expRow_->add<NumberShower>();
    slash_ = &expRow_->add<Image>(sharedTexture("xiegang"));
    goal_ = &expRow_->add<NumberShower>();

    tierArea_ = &add<Node>();
    tierArea_->moveTo(kTierArea.x, kTierArea.y);
    tierArea_->add<PartnerBaidi>(kTierArea.w, kTierArea.h, "toumingdi");
    for (int i = kFirstTier; i <= kLastTier; ++i) {
        auto& t = tierArea_->add<ChongzhiPanel>(whileAlive([this] { updateExp(); }), i);
        t.scaleX = kTierScaleX;
        t.scaleY = kTierScaleY;
        // Tiers fill two columns row by row: i = 4 is column 1, row 1, at x 12 + 290 = 302 and y
        // 14 + 160 = 174.
        t.moveTo(kTierLeft + kColumnPitch * ((i - 1) % 2), kTierTop + kRowPitch * ((i - 1) / 2));
        tiers_.push_back(&t);
    }
    vipArea_ = &add<Node>();
    // The pages lie exactly over the tier area and are built now but hidden, so toggle only has to
    // switch visibility.
    vipArea_->moveTo(kTierArea.x, kTierArea.y);
    pages_ = &vipArea_->add<VipTequanWin>();
    vipArea_->visible = false;
    updateExp();
}

void ChongzhiMain::toggle() {
    view_ = view_ == 0 ? 1 : 0;
    tierArea_->visible = view_ == 0;
    vipArea_->visible = view_ == 1;
    toggle_->upState(view_ == 0 ? "chakan" : "chongzhi");
}

double ChongzhiMain::barContentX() const {
    return bar_ ? bar_->x : 0;
}

const Node* ChongzhiMain::barView() const {
    // The parent is the masked holder that stays at rest while the filling moves inside it.
    return bar_ ? bar_->parent() : nullptr;
}

bool ChongzhiMain::goalShown() const {
    return goal_ && goal_->visible;
}

void ChongzhiMain::updateExp() {
    if (!built_) return;
    SocketData* data = GameConst::socketData.get();
    // With no data yet, level and experience count as 0.
    const int level = data ? data->getViplv() : 0;
    const std::int32_t exp = data ? data->getVipExp() : 0;
    const std::int32_t goal = RechargeTiers::vipGoal(level);
    level_->setNumber(level);
    exp_->setNumber(exp);
    goal_->setNumber(goal);
    // A goal of 0 means there is nothing to reach, so the experience stands alone without slash or
    // goal.
    goal_->visible = slash_->visible = goal != 0;
    // Measured after setNumber, since the width depends on the digits now shown.
    const double expWidth = exp_->width();
    slash_->x = expWidth;
    goal_->x = expWidth + kSlashGap;  // 20 px after the slash's start
    const double rowWidth = goal != 0 ? goal_->x + goal_->width() : expWidth;
    // The row is centred on the bar by its scaled width. Numbers 60 and 80 wide put the goal at 80
    // and make the row 160, which is 96 on screen.
    expRow_->moveTo(kBarAt.x + (kBarW - rowWidth * kExpScale) / 2, kExpTop);
    // A share of 0 puts the filling wholly left of the mask and a share of 1 puts it at 0. At 0.25
    // it starts three quarters of the width to the left, so the first quarter looks filled.
    bar_->x = -kBarW + kBarW * RechargeTiers::share(exp, goal);
}

}  // namespace orl::game
