/*
 * Runs one plot through empty, growing and ripe, and turns a tap into the request that fits the
 * state. The constructor takes the state from the server's times, show draws it, and a one-second
 * timer counts the growth down until the farm is asked to refresh. On the own farm a tap harvests
 * a ripe tree or opens the planting panel on an empty plot; on a visited farm it raids a ripe
 * tree. Accepted replies come back through emptied and zhongzhi, which change the fields first and
 * then call show.
 */
#include "screens/farm/guoshiPlace.h"

#include "foundation/tools/BattleModes.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/farm/FarmMain.h"
#include "screens/farm/FarmRules.h"
#include "uicontrol/ClockText.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kW = 144, kH = 128;
constexpr double kFrameW = 150, kFrameH = 40;
constexpr double kPileSize = 96;
constexpr const char* kWoodPile = "mucai";
constexpr double kTickMs = 1000;
constexpr double kTapSlop = 10;
constexpr int kPlantedStep = 20, kEmptyPlotStep = 18;
}  // namespace

guoshiPlace::guoshiPlace(int kind, std::int64_t plantedMs, std::int64_t serverMs, int plot, const std::string& count,
                         bool isOther, std::string ownerId, std::string ownerName, Farm farm)
    : kind_(kind),
      plot_(plot),
      count_(count),
      isOther_(isOther),
      ownerId_(std::move(ownerId)),
      ownerName_(std::move(ownerName)),
      farm_(std::move(farm)) {
    name = "guoshiPlace" + std::to_string(plot);
    const farm::PlotState s = farm::plotState(plantedMs, serverMs);
    ripe_ = s.ripe;
    countdown_ = s.countdown;
    add<Image>(sharedTexture("null")).setSize(kW, kH);  // the soil under every tree
    // A second picture above the soil; show swaps its texture, so the soil stays when the plot is
    // empty.
    image_ = &add<Image>(sharedTexture("null"));
    image_->setSize(kW, kH);
    frame_ = &add<PartnerBaidi>(kFrameW, kFrameH, "timedi");
    frame_->moveTo((kW - kFrameW) / 2, kH - 6);
    time_ = &add<TextField>(kFrameW, kFrameH, "", modeart::textFormat(26, 0xFFE680, true, TextFormat::Align::Center));
    time_->moveTo(frame_->x, frame_->y + 4);
    frame_->touchable = time_->touchable = false;
    timer_ = &makeTimer(kTickMs, 0, [this] { tick(); });
    show();
    // The timer runs for a growing tree with a known planting time. An empty or ripe plot has
    // nothing to count, and a planting time of 0 starts no count either.
    if (kind_ != 0 && !ripe_ && plantedMs != 0) timer_->start();

    Point began;
    // The start point lives inside the mutable lambda from one event to the next. A finger that
    // ends 9 away on both axes is still a tap; 10 on either axis makes it a drag, and the plot
    // ignores it.
    listen(touch(), [this, began](TouchEvent& e) mutable {
        if (e.phase == TouchEvent::Phase::Began) began = e.global;
        if (e.phase != TouchEvent::Phase::Ended) return;
        if (std::abs(e.global.x - began.x) >= kTapSlop || std::abs(e.global.y - began.y) >= kTapSlop) return;
        touched();
    });
}

const std::string& guoshiPlace::countdownText() const {
    return time_->text();
}

bool guoshiPlace::countdownShown() const {
    return frame_->visible;
}

// Call this after each change of kind_, ripe_ or countdown_. Size and position are set in both
// branches because the same image serves every picture. The wood pile lands at x (144 - 96) / 2 =
// 24 and y 128 - 96 - 18 = 14.
void guoshiPlace::show() {
    picture_ = farm::pictureOf(kind_, ripe_);
    image_->visible = picture_ != "null";
    image_->setTexture(sharedTexture(picture_));
    if (picture_ == kWoodPile) {
        // The wood is the shared logs icon, piled on the soil at its own proportions.
        image_->setSize(kPileSize, kPileSize);
        image_->moveTo((kW - kPileSize) / 2, kH - kPileSize - 18);
    } else {
        image_->setSize(kW, kH);
        image_->moveTo(0, 0);
    }
    const bool growing = kind_ != 0 && !ripe_;
    frame_->visible = time_->visible = growing;
    time_->setText(clockText(countdown_, true));
}

// At zero the plot does not turn ripe by itself: ripe_ comes from farm::plotState when a plot is
// constructed. While a request is out, the early return leaves the timer running, so the next
// second tries again with the countdown still at 0.
void guoshiPlace::tick() {
    if (countdown_ > 0) --countdown_;
    time_->setText(clockText(countdown_, true));
    if (countdown_ > 0) return;
    // Mend: the refresh waits while another request (a raid's fight) is out.
    if (GameSocket* socket = GameConst::socket.get(); socket && socket->engine().outstanding() != 0) return;
    // Stopped before the refresh, so one finished growth asks for one refresh. Nothing of this
    // plot is used after the call.
    timer_->stop();
    if (farm_.refreshFarm) farm_.refreshFarm();
}

// Two cases do nothing: an empty plot on a visited farm, and a tree still growing on the own one.
void guoshiPlace::touched() {
    if (isOther_) {
        if (kind_ != 0 && ripe_) {
            raid();
        } else if (kind_ != 0) {
            if (MainWin* main = GameConst::mainwin.get()) main->showTishi("果实还未成熟");
        }
        return;
    }
    if (kind_ != 0 && ripe_) {
        harvest();
    } else if (kind_ == 0) {
        // The empty-plot step is finished before the panel is made, because the panel's
        // constructor asks for the guide at its own step.
        if (GuideHost* guide = modeart::guideAt(kEmptyPlotStep)) guide->finishNowStep();
        if (farm_.addZhongzhiPanel) farm_.addZhongzhiPanel(plot_, *this);
    }
}

void guoshiPlace::harvest() {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // The reply gets copies and no pointer to this plot, so it can run after the plot has been
    // replaced.
    const int plot = plot_;
    const int kind = kind_;
    const std::string count = count_;
    auto harvested = farm_.harvested;
    socket->send_Action2011_get(
        [plot, kind, count, harvested] {
            // Mend: the plot is found by its number when the reply comes; the one
            // touched may have been drawn anew meanwhile.
            FarmMain* farmScreen = GameConst::farm.get();
            if (!farmScreen) return;
            if (MainWin* main = GameConst::mainwin.get()) main->showTishi(farm::harvestNotice(kind, count));
            if (harvested) harvested(kind, text::toInt64(count));
            // Looked up after harvested has run, so the pointer can't go stale during that
            // callback.
            if (guoshiPlace* place = farmScreen->plot(plot)) place->emptied();
        },
        plot, kind);
}

void guoshiPlace::emptied() {
    kind_ = 0;
    ripe_ = false;
    countdown_ = 0;
    timer_->stop();
    show();
}

void guoshiPlace::raid() {
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // Name and goods are set before sending, while the plot is at hand; the reply captures
    // nothing. The numbers are cleared so that none from an earlier battle stay beside the new
    // goods.
    GameConst::nowBoosBattleBossNameString = ownerName_;
    GameConst::nowBossGoodsIds = farm::raidGoods(kind_);
    GameConst::nowBossGoodsNums.clear();
    socket->send_Action3002_battle(
        [] {
            // Mend: only a fight that plays sets its return, so a refused raid leaves none.
            GameConst::beforeBattlePanel = BattleReturn::kNongchang;
            GameConst::battleType = BattleMode::NONGCHANGBATTLE;
            if (MainWin* main = GameConst::mainwin.get()) main->LoadingBattleAssets(BattleSceneType::kPlayback);
        },
        ownerId_, std::to_string(plot_), kind_);
}

// The count starts from the full growth time rather than from a server time. The timer may have
// run for an earlier tree, hence the reset before the start.
void guoshiPlace::zhongzhi(int kind) {
    kind_ = kind;
    ripe_ = false;
    countdown_ = farm::kGrowSeconds;
    show();
    timer_->reset();
    timer_->start();
    if (GuideHost* guide = modeart::guideAt(kPlantedStep)) {
        guide->finishNowStep();
        guide->play();
    }
}

}  // namespace orl::game
