/*
 * Drives the arena screen from the cycle data in the SocketData model. Replies are read back from
 * that model: drawCycle() copies time, wins and fights into the fields and widgets, then
 * layCards() builds the cards from them, in that order. A one-second timer counts the time down
 * between replies and asks for the next cycle. A tapped card runs challenge(), whose reply handler
 * fills the battle hand-off in GameConst and leaves for the playback. fighting_ stays set from the
 * request to its reply, so one fight is out at a time.
 */
#include "screens/modes/jingji/JingjiWin.h"

#include <algorithm>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleModes.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GuideSteps.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/modes/jingji/EnPanel.h"
#include "uicontrol/ClockText.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

using reach::root;

namespace {
constexpr double kTickMs = 1000;
constexpr int kHelpCode = 13;
// Tutorial steps of the arena: played on opening, the first card, the way back.
constexpr int kCardStep = 45, kBackStep = 59;
constexpr std::initializer_list<int> kOpenSteps = {42, 46};
constexpr const char* kNoFightsCode = "VANTREL_KVRP_CODE_22";
constexpr const char* kNoRefresh = "不可刷新，成为VIP就可以无限刷新了";
constexpr const char* kAskRefresh = "是否花费50钻石刷新挑战对手";
constexpr const char* kNoDiamonds = "钻石不足";

constexpr double kCardX = 20, kCardPitchX = 350, kCardY = 330, kCardPitchY = 180;
constexpr double kInfoY = 168;
constexpr double kBarX = 30, kBarY = 1190, kBarH = 40;
constexpr std::array<int, 3> kBoxWins = {1, 4, 8};
constexpr std::array<const char*, 3> kBoxMedals = {"x2", "x10", "x15"};
constexpr double kBoxScale = 0.7;
constexpr double kMedalRowY = kBarY - 40, kMedalGap = 2;
constexpr int kFlashWins = 7;

TextFormat infoFormat() {
    return TextStyle(26, 0xfff3c8).bold().oneLine().middle();
}
}  // namespace

// The tests run upward and the first that fits decides, so their order matters: VIP 2 gives 10,
// VIP 3 gives 11, VIP 13 gives 14 and anything above gives 15.
int JingjiWin::fightCap(int vip) {
    if (vip <= 2) return 10;
    if (vip <= 5) return 11;
    if (vip <= 8) return 12;
    if (vip <= 11) return 13;
    if (vip <= 13) return 14;
    return 15;
}

// Both strings are comma lists matched by position: 3 wins give 10 of goods 1617 and 5 of 1601.
// Win counts without a row of their own, such as 1 or 8, give 5 of 1601.
std::pair<std::string, std::string> JingjiWin::rewards(int wins) {
    if (wins == 0) return {"1617,1601", "2,5"};
    if (wins == 3) return {"1617,1601", "10,5"};
    if (wins == 7) return {"1617,1601,1627", "15,5,10"};
    return {"1601", "5"};
}

JingjiWin::JingjiWin() {
    name = "JingjiWin";
    GuideSteps::playIf(kOpenSteps);
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2012_enter(whileAlive([this] { enter_.answered(); }));
    build();
    enter_.built();
    if (MainWin* main = root()) main->initOver(false);
}

void JingjiWin::build() {
    ModeParts::backdrop(*this, "bg_jingji");
    add<PartnerBaidi>(680, 130, "whitebg").moveTo(20, kInfoY).alpha = 0.35;
    add<PartnerBaidi>(700, 740, "baidi").moveTo(10, kCardY - 16).alpha = 0.55;
    cardLayer_ = &add<Node>();

    // The fights left and the countdown, with the renewal beside them.
    auto& fightsLabel = add<Image>(sharedTexture("battleyimes"));
    fightsLabel.moveTo(100, kInfoY + 12);
    fights_ = &add<TextField>(120, 48, "", infoFormat());
    fights_->name = "fights";
    fights_->moveTo(fightsLabel.x + fightsLabel.drawWidth() + 10, kInfoY + 12);
    auto& timeLabel = add<Image>(sharedTexture("freshtime"));
    timeLabel.moveTo(100, kInfoY + 70);
    countdown_ = &add<TextField>(160, 48, "", infoFormat());
    countdown_->name = "countdown";
    countdown_->moveTo(timeLabel.x + timeLabel.drawWidth() + 10, kInfoY + 70);
    refresh_ = &add<MyButton>("freshdown", [this] { askRefresh(); });
    refresh_->setScaleWhenDown(0.95);
    refresh_->moveTo(500, kInfoY + 28);
    helpButton(*this, {24, kInfoY + 36}, kHelpCode);

    // The win bar: a bar inside a mask of its own shape, three boxes above it.
    auto& track = add<PartnerBaidi>(kBarWidth + 8, kBarH + 8, "bar_track");
    track.moveTo(kBarX - 4, kBarY - 4);
    barMask_ = &add<Node>();
    barMask_->moveTo(kBarX, kBarY);
    barMask_->setClipRect(Rect{0, 0, kBarWidth, kBarH});
    bar_ = &barMask_->add<Image>(sharedTexture("bar"));
    bar_->setSize(kBarWidth, kBarH);
    bar_->x = -kBarWidth;
    for (std::size_t b = 0; b < boxes_.size(); ++b) {
        // Each box is centred on the bar at its win count: 30 + 82.5 * 4 = 360 for the second. The
        // last would centre on 690 and is moved 30 to the left.
        const double x = kBarX + kBarPerWin * kBoxWins[b];
        auto& box = add<Image>(sharedTexture("boxclose"));
        box.setScale(kBoxScale);
        // The medals stand under the box, clear of it, and the box above them.
        box.moveTo(x - box.drawWidth() * kBoxScale / 2 - (b == 2 ? 30 : 0),
                   kMedalRowY - kMedalGap - box.drawHeight() * kBoxScale);
        boxes_[b] = &box;
        auto& row = add<Node>();
        row.touchable = false;
        row.moveTo(box.x + 6, kMedalRowY);
        auto& medal = row.add<Image>(sharedTexture("m1"));
        medal.setSize(30, 30);
        TextFormat f = infoFormat();
        f.size = 20;
        row.add<TextField>(60, 30, kBoxMedals[b], f).moveTo(32, 0);
        medalRows_[b] = &row;
    }

    top_ = &add<FunctionNomaTop>(FunctionNomaTop::YONGQIZHICHENG);
    back_ = &ModeParts::backButton(*this, 582, 78, [] {
        GuideSteps::finishIf(kBackStep);
        if (MainWin* main = root()) main->LoadingBaozangAssets();
    });
    // GuideSteps keeps this check beyond the call, so it holds a handle instead of this; once the
    // screen is gone the handle yields null and the check fails.
    GuideSteps::setControlCheck(kCardStep, [h = handle<JingjiWin>()] {
        JingjiWin* w = h.get();
        return w && w->card(0) && !w->card(0)->beaten();
    });

    // Only created here; drawCycle() starts it, so nothing counts down before a first state has
    // set leftTime_.
    jingjiTimer_ = &makeTimer(kTickMs, 0, [this] { tick(); });
}

void JingjiWin::askState() {
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2012_enter(whileAlive([this] { enter_.answered(); }));
}

// Copies the cycle from the model and redraws all but the cards; without a model everything stays
// as it was. Callers lay the cards after it, since the cards take winTimes_.
void JingjiWin::drawCycle() {
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    leftTime_ = std::max(0, m->getCompetitiontime());
    winTimes_ = m->getCompetitionwin();
    leftTimes_ = m->getCompetitiontimes();
    const int cap = fightCap(m->getViplv());
    // leftTimes_ holds the fights already used, as it is taken from the cap: VIP 4 has a cap of
    // 11, so a value of 3 shows 8/11.
    fights_->setText(std::to_string(cap - leftTimes_) + "/" + std::to_string(cap));
    countdown_->setText(clockText(leftTime_, false));
    if (!jingjiTimer_->running()) jingjiTimer_->start();
    for (std::size_t b = 0; b < boxes_.size(); ++b) {
        open_[b] = winTimes_ >= kBoxWins[b];
        boxes_[b]->setTexture(sharedTexture(open_[b] ? "boxopen" : "boxclose"));
    }
    // Eight wins fill the bar exactly, 8 * 82.5 = 660; 4 wins give x = -330, half shown. The clamp
    // keeps more wins from pushing it past the mask.
    bar_->x = -kBarWidth + std::clamp(winTimes_ * kBarPerWin, 0.0, kBarWidth);
    top_->resetPanel();
}

// cards_ only points at children of cardLayer_, so both are emptied together; an EnPanel pointer
// taken from card() earlier must not be used after this.
void JingjiWin::layCards() {
    cardLayer_->removeChildren();
    cards_.clear();
    for (int k = 0; k < kCards; ++k) {
        auto& c = cardLayer_->add<EnPanel>(winTimes_, k, [this](int index) { challenge(index); });
        c.moveTo(kCardX + kCardPitchX * (k % 2), kCardY + kCardPitchY * (k / 2));
        cards_.push_back(&c);
    }
}

void JingjiWin::tick() {
    // The next cycle is asked for once no other request is out.
    if (--leftTime_ < 0) {
        // Held at 0, so the next tick falls below it again and repeats the request until a reply
        // brings a new time. With 1 second left, the first tick shows 0 and the second one asks.
        leftTime_ = 0;
        if (ModeParts::lineFree() && !fighting_) askState();
    }
    // The model gets the reduced time because drawCycle() reads it back; without this a
    // resetPanel() would jump to the time of the last reply.
    if (SocketData* m = GameConst::socketData.get()) m->setCompetitiontime(leftTime_);
    countdown_->setText(clockText(leftTime_, false));
    // The expedition's income raises the gold every second; the title bar follows it.
    top_->resetPanel();
}

void JingjiWin::challenge(int k) {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main || fighting_) return;
    if (fightCap(m->getViplv()) - m->getCompetitiontimes() <= 0) {
        main->showTishi(GetLanguageText::gettext(kNoFightsCode));
        return;
    }
    GuideSteps::finishIf(kCardStep);
    // The wins are fixed at the tap and travel with the request, because the reply may already
    // have changed the model when fightAnswered() picks the rewards.
    const EnPanel* c = card(k);
    const int wins = c ? c->wins() : winTimes_;
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // Set only once a socket is there, since only the reply clears it.
    fighting_ = true;
    socket->send_Action2012_battle(whileAlive([this, k, wins] { fightAnswered(k, wins); }), k,
                                   m->getCompetitionfight(k));
}

void JingjiWin::fightAnswered(int k, int wins) {
    // Cleared before any return, so that a failed fight blocks neither the next tap nor the
    // request for the next cycle.
    fighting_ = false;
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main) return;
    // A fight that did not arrive whole plays nothing; the cycle is asked for again.
    if (replyCutShort()) {
        enter_.retry().reset();
        askState();
        return;
    }
    // The hand-off is set once the fight is here, so that a refused one leaves nothing behind.
    // The card's wins choose the lists; the flash-gold stones go by the wins the model holds.
    auto [ids, nums] = rewards(wins);
    // rewards(7) already lists 1627, so it is taken out first and then added by the model's wins,
    // never twice. Card and model both at 7 give 1617,1601,1627 with 15,5,10; a card at 4 with the
    // model at 7 gives 1601,1627 with 5,10.
    if (wins == kFlashWins) ids = "1617,1601", nums = "15,5";
    if (m->getCompetitionwin() == kFlashWins) ids += ",1627", nums += ",10";
    GameConst::nowBoosBattleBossNameString = m->getCompetitionname(k);
    GameConst::nowBossGoodsIds = ids;
    GameConst::nowBossGoodsNums = nums;
    GameConst::beforeBattlePanel = BattleReturn::kJingji;
    GameConst::battleType = BattleMode::YONGQIBATTLE;
    GameConst::yonzheindex = k;
    main->LoadingBattleAssets(BattleSceneType::kPlayback);
}

void JingjiWin::askRefresh() {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main) return;
    if (m->getJingjiFresh() == 0) {
        main->showTishi(kNoRefresh);
        return;
    }
    // Model and frame are fetched again on confirmation, because time passes while the dialog is
    // open; the diamonds are checked then, so the balance at the confirming tap counts.
    add<JieguSureWin>(kAskRefresh, whileAlive([this] {
                          SocketData* model = GameConst::socketData.get();
                          MainWin* frame = root();
                          if (!model || !frame) return;
                          if (model->getPlayerZuanshi() < kRefreshCost) {
                              frame->showTishi(kNoDiamonds);
                              return;
                          }
                          if (GameSocket* socket = GameConst::socket.get())
                              socket->send_Action2012_enter(whileAlive([this] { refreshAnswered(); }), true);
                      }));
}

void JingjiWin::refreshAnswered() {
    // A renewal that did not arrive whole costs nothing here; the state is asked for again.
    if (replyCutShort()) {
        enter_.retry().reset();
        askState();
        return;
    }
    // Mend: a renewal that the server refused costs nothing; its reply still holds the cycle.
    if (SocketData* m = GameConst::socketData.get(); m && !ModeParts::replyRefused()) m->addPlayerZuanhi(-kRefreshCost);
    drawCycle();
    layCards();
}

void JingjiWin::resetPanel() {
    GuideSteps::playIf(kOpenSteps);
    if (MainWin* main = root()) main->closeBottomBtn();
    drawCycle();
    layCards();
}

void JingjiWin::redrawCounters() {
    top_->resetPanel();
}

// Gives null for an index out of range, which is also the answer for every index until the first
// layCards().
EnPanel* JingjiWin::card(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < cards_.size() ? cards_[static_cast<std::size_t>(k)] : nullptr;
}

const std::string& JingjiWin::fightsText() const {
    return fights_->text();
}

const std::string& JingjiWin::countdownText() const {
    return countdown_->text();
}

// The index goes straight into a three-entry array, so box must be 0, 1 or 2; box() and medalRow()
// need the same.
bool JingjiWin::boxOpen(int box) const {
    return open_[static_cast<std::size_t>(box)];
}

const Node& JingjiWin::box(int b) const {
    return *boxes_[static_cast<std::size_t>(b)];
}

const Node& JingjiWin::medalRow(int b) const {
    return *medalRows_[static_cast<std::size_t>(b)];
}

double JingjiWin::barShown() const {
    return bar_->x + kBarWidth;
}

}  // namespace orl::game
