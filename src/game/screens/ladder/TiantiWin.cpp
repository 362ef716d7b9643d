/*
 * Runs the ladder screen: it lays out the widgets, asks for the ladder state and then the ranking
 * board, and draws from the shared SocketData once both steps are through. enter sends a step,
 * entered moves to the next, and draw fills cards, texts and counters. Fights, purchases and a
 * change of opponents send requests of their own and read the model again when the reply comes.
 * Entering and changing share retry_, while stateRetry_ counts the repeats after a fight or
 * purchase cut short.
 */
#include "screens/ladder/TiantiWin.h"

#include <algorithm>
#include <numeric>

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleModes.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/ResultHooks.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"
#include "screens/ladder/EnInfoPanel.h"
#include "screens/ladder/PaihangWin.h"
#include "screens/ladder/TintiPriceWin.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

using reach::model;
using reach::socket;

namespace {
constexpr int kHelpCode = 6;
// Left edges of the three slots, 240 apart; cards are 210 wide, which leaves gaps of 30 and a
// margin of 15 at both sides of the 720 screen.
constexpr double kSlotX[3] = {15, 255, 495};
constexpr double kCardsY = 250;
constexpr Point kHelpAt{24, 136};
constexpr double kOwnY = 690;

void notice(const std::string& text) {
    if (MainWin* main = GameConst::mainwin.get()) main->showTishi(text);
}
TextField& label(Node& parent, double w, const std::string& text, double size, std::uint32_t colour, double x,
                 double y) {
    auto& t = parent.add<TextField>(w, size + 12, text, modeart::textFormat(size, colour, true));
    t.moveTo(x, y);
    t.touchable = false;
    return t;
}
}  // namespace

// Returns card indexes by slot, from the left: ranks {12, 30, 21} give {1, 2, 0}. The stable sort
// keeps cards of equal rank in their index order, so they do not swap places between draws.
std::vector<int> TiantiWin::cardOrder(const std::vector<int>& ranks) {
    std::vector<int> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ranks[a] > ranks[b]; });
    return order;
}

std::string TiantiWin::attackNote(std::int32_t attackerId, const std::string& name, std::int32_t before,
                                  std::int32_t now) {
    // A larger number is a worse place. From 10 to 15 gives a note, and so does an unchanged 10;
    // from 15 to 10 gives none, as does attacker id 0.
    if (attackerId == 0 || before > now) return "";
    return "玩家 " + name + " 挑战了你，你的排名从第 " + std::to_string(before) + " 名变为第 " + std::to_string(now) +
           " 名";
}

TiantiWin::TiantiWin() {
    name = "TiantiWin";
    GameConst::tiantiwin = handle<TiantiWin>();
    // The hook only marks retry_; the request itself goes out at the next resetPanel.
    ResultHooks::tiantiNeedResend.set(*this, [this] { needResend(); });
    add<Image>(sharedTexture("tiantibg")).setSize(720, 1280);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::JINGJICHANG);
    modeart::backButton(
        *this,
        [] {
            if (MainWin* main = GameConst::mainwin.get()) main->LoadingBaozangAssets();
        },
        "TiantiWin.back");

    cards_ = &add<Node>();
    for (int k = 0; k < 3; ++k) {
        // k is the card's own number, not its slot. placeCards moves cards about, but a fight
        // still sends the index under which the model's opponent k + 1 was loaded.
        auto& card =
            cards_->add<EnInfoPanel>(std::vector<std::string>{"", "", "", "", ""}, k,
                                     whileAlive([this](const std::vector<std::string>& o, int i) { fight(o, i); }));
        card.moveTo(kSlotX[k], kCardsY);
        cardList_.push_back(&card);
    }

    auto& change = add<MyButton>("change", whileAlive([this] { this->change(); }));
    change.name = "TiantiWin.change";
    change.moveTo((720 - change.width()) / 2, 600);

    auto& own = add<Node>();
    own.moveTo(20, kOwnY);
    own.add<PartnerBaidi>(680, 260, "baidi");
    own.add<Image>(sharedTexture("partnermovbg")).setSize(200, 200);
    own.childAt(1)->moveTo(24, 30);
    own.add<Image>(sharedTexture("kuang_jin")).setSize(200, 200);
    own.childAt(2)->moveTo(24, 30);
    if (SocketData* m = model()) {
        const std::string ids = m->getNowbattleids();
        // The first three characters of the battle ids select the figure; a string that starts
        // with 101 shows figure 101.
        if (auto clip = modeart::figure(ids.substr(0, 3))) {
            clip->moveTo(124, 210);
            own.addChild(std::move(clip));
        }
    }
    // Runs before the purchase button joins this node, so that the button keeps its touches; the
    // labels added below switch theirs off themselves.
    for (int i = 0; i < own.numChildren(); ++i) own.childAt(i)->touchable = false;
    label(own, 400, model() ? model()->getRoleName() : "", 32, 0x5b3620, 250, 30);
    label(own, 80, "战力", 26, 0x8a3a1a, 250, 84);
    power_ = &label(own, 300, model() ? std::to_string(model()->getzhanli()) : "0", 26, 0x8a3a1a, 330, 84);
    label(own, 80, "排名", 26, 0x2a5a8a, 250, 128);
    // This text and the "-/8" below are placeholders until draw or resetPanel writes over them.
    rank_ = &label(own, 300, "第...名", 26, 0x2a5a8a, 330, 128);
    own.add<Image>(sharedTexture("tiaozhancishuimg")).moveTo(250, 180);
    attempts_ = &label(own, 120, "-/8", 28, 0x5b3620, 392, 180);
    add_ = &own.add<MyButton>("addimg", whileAlive([this] { askBuy(); }));
    add_->name = "TiantiWin.add";
    add_->moveTo(500, 172);

    auto& buzhen = add<MyButton>("buzhen", whileAlive([this] { formation(); }));
    buzhen.name = "TiantiWin.buzhen";
    buzhen.moveTo(80, 990);
    // overlays_ is created further down; the callback reads the member at the tap, when it is
    // already set.
    auto& sort = add<MyButton>("sort", whileAlive([this] { overlays_->add<PaihangWin>(); }));
    sort.name = "TiantiWin.sort";
    sort.moveTo(300, 990);
    auto& box = add<MyButton>("boxclose", whileAlive([this] { overlays_->add<TintiPriceWin>(); }));
    box.name = "TiantiWin.prize";
    box.moveTo(520, 990);

    note_ = &add<TextField>(700, 36, "", modeart::textFormat(22, 0xFFE680, true, TextFormat::Align::Center));
    note_->moveTo(10, 1220);
    note_->filters.push_back(Filter::glow(Color::rgb(0x3a2418), 3, 3));
    note_->touchable = false;
    // Added after the other widgets, so that popups are drawn above them.
    overlays_ = &add<Node>();
    // The rules open among the overlays; the button keeps its place under the title bar.
    auto& help =
        helpButton(*this, kHelpAt, kHelpCode, "TiantiWin.help", {.popupsInto = overlays_, .lockWhileOpen = false});
    // Moves the button down to just above the title bar in the drawing order, and so beneath
    // overlays_ and its popups.
    setChildIndex(help, childIndex(*top_) + 1);
    // Comes after the layout because the replies lead to draw, which writes to the cards, texts
    // and buttons made above.
    enter(0);
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

const std::string& TiantiWin::attemptsText() const {
    return attempts_->text();
}
const std::string& TiantiWin::rankText() const {
    return rank_->text();
}
const std::string& TiantiWin::noteText() const {
    return note_->text();
}
bool TiantiWin::noteShown() const {
    return note_->visible && !note_->text().empty();
}
bool TiantiWin::addShown() const {
    return add_->visible;
}
// index must be 0 to 2 and counts the cards as created, not from the left; cardX tells where a
// card now stands.
EnInfoPanel* TiantiWin::card(int index) const {
    return cardList_[static_cast<std::size_t>(index)];
}
double TiantiWin::cardX(int index) const {
    return card(index)->x;
}

void TiantiWin::enter(int step) {
    // Stored before sending, because entered and a repeat use it to tell which step was answered.
    // Step 0 asks for the ladder state, any other for the board.
    nowSocketType_ = step;
    GameSocket* s = socket();
    if (!s) return;
    if (step == 0)
        s->send_Action3003_enter(whileAlive([this] { entered(); }));
    else
        s->send_Action2018(whileAlive([this] { entered(); }), std::string(RankingBoardCode::kLadder));
}

// Replies of both steps end here; retry_ decides between repeating the current step and going on.
void TiantiWin::entered() {
    // Mend: three tries at most, so that a reply never read cannot repeat without end.
    retry_.answered([this] { enter(nowSocketType_); },
                    [this] {
                        if (nowSocketType_ == 0) {
                            enter(1);
                            return;
                        }
                        draw();
                    });
}

void TiantiWin::draw() {
    SocketData* m = model();
    if (!m) return;
    // Read before the note is made, since attackNote compares the attacker's record with this new
    // rank.
    mySort_ = m->getTiantiMySort();
    nowCishu_ = m->getTiantiCishu();
    const std::string text = attackNote(m->getAttplayerid(), m->getAttplayerName(), m->getAttplayerScore(), mySort_);
    note_->setText(text);
    note_->visible = !text.empty();
    // The model numbers opponents from 1. Where it has none for a number, the card keeps what it
    // showed.
    for (int k = 0; k < 3; ++k)
        if (const auto* o = m->getTiantiArr(k + 1)) cardList_[static_cast<std::size_t>(k)]->resetPanel(*o);
    // Needs the refilled cards, because it takes the ranks from them and not from the model.
    placeCards();
    power_->setText(std::to_string(m->getzhanli()));
    attempts_->setText(std::to_string(nowCishu_) + "/8");
    rank_->setText("第" + std::to_string(mySort_) + "名");
    // Shown at 7/8, hidden at 8/8.
    add_->visible = nowCishu_ < kFullAttempts;
    top_->resetPanel();
}

void TiantiWin::placeCards() {
    std::vector<int> ranks;
    for (EnInfoPanel* c : cardList_) ranks.push_back(c->mySort());
    const auto order = cardOrder(ranks);
    // order maps slot to card: {1, 2, 0} puts card 1 at x 15, card 2 at 255 and card 0 at 495.
    for (std::size_t slot = 0; slot < order.size(); ++slot)
        cardList_[static_cast<std::size_t>(order[slot])]->x = kSlotX[slot];
}

void TiantiWin::fight(const std::vector<std::string>& opponent, int index) {
    SocketData* m = model();
    GameSocket* s = socket();
    if (!m || !s) return;
    if (m->getTiantiCishu() <= 0) {
        notice("剩余挑战次数不足");
        return;
    }
    GameConst::nowBoosBattleBossNameString = opponent[1];
    GameConst::nowBossGoodsIds = "1605,1627";
    GameConst::nowBossGoodsNums = "5,5";
    // The attempt is taken from the model before the reply. If the reply is cut short,
    // refreshState asks for the state again and draw shows the count the model then holds.
    m->addTiantiCishu(-1);
    s->send_Action3003_battle(whileAlive([this] {
                                  if (replyCutShort()) {
                                      // Mend: a fight cut short plays nothing; the state is asked again.
                                      refreshState();
                                      return;
                                  }
                                  // Mend: the return is set only for a fight that plays.
                                  GameConst::beforeBattlePanel = BattleReturn::kTianti;
                                  // Mode and return panel are set before the loading call, which
                                  // comes last.
                                  GameConst::battleType = BattleMode::TIANTIBATTLE;
                                  if (MainWin* main = GameConst::mainwin.get())
                                      main->LoadingBattleAssets(BattleSceneType::kPlayback);
                              }),
                              opponent[4], index);
}

// Gives each new incident its full number of repeats. askState must not reset the counter itself,
// as it is also what a repeat calls, and the repeats would then never run out.
void TiantiWin::refreshState() {
    stateRetry_.reset();
    askState();
}

// Sends the same request as step 0 of enter, but goes straight to draw without asking for the
// board and leaves nowSocketType_ alone.
void TiantiWin::askState() {
    if (GameSocket* s = socket())
        s->send_Action3003_enter(
            whileAlive([this] { stateRetry_.answered([this] { askState(); }, [this] { draw(); }); }));
}

void TiantiWin::askBuy() {
    SocketData* m = model();
    if (!m) return;
    // Only the purchases left are checked before the question; the diamonds are checked in buy,
    // after the player confirms.
    if (m->getTiantiLeftNum() <= 0) {
        notice("剩余购买次数不足");
        return;
    }
    overlays_->add<JieguSureWin>("是否消耗5钻石增加一次挑战机会？", whileAlive([this] { buy(); }));
}

void TiantiWin::buy() {
    SocketData* m = model();
    GameSocket* s = socket();
    if (!m || !s) return;
    // Exactly 5 diamonds are enough; 4 stop here and nothing is sent.
    if (m->getPlayerZuanshi() < kAttemptPrice) {
        notice("亲，你的钻石时不足5个呀，充点呗，么么哒");
        return;
    }
    s->send_Action3003_buy(whileAlive([this] {
        SocketData* data = model();
        if (!data) return;
        if (replyCutShort()) {
            // Mend: a purchase whose reply was cut short deducts nothing.
            refreshState();
            return;
        }
        // Diamonds are deducted locally only after a full reply. The attempts are read from the
        // model and not counted up here.
        data->addPlayerZuanhi(-kAttemptPrice);
        nowCishu_ = data->getTiantiCishu();
        attempts_->setText(std::to_string(nowCishu_) + "/8");
        add_->visible = nowCishu_ < kFullAttempts;
        top_->resetPanel();  // mend: the bar follows the payment
    }));
}

// Uses the same request as entering, but refreshes only the cards and their order; rank, attempts
// and note stay as they were.
void TiantiWin::change() {
    if (GameSocket* s = socket())
        s->send_Action3003_enter(whileAlive([this] {
            SocketData* m = model();
            if (!m) return;
            // Mend: a change cut short keeps the cards shown; it is asked for three times at most.
            retry_.answered([this] { change(); },
                            [this, m] {
                                for (int k = 0; k < 3; ++k)
                                    if (const auto* o = m->getTiantiArr(k + 1))
                                        cardList_[static_cast<std::size_t>(k)]->resetPanel(*o);
                                placeCards();
                            });
        }));
}

void TiantiWin::formation() {
    // The formation screen draws from the partner list of the reply.
    if (!DialogFactories::makeNewBuzhen) return;
    if (GameSocket* s = socket())
        s->send_Action2000(whileAlive([this] {
            // Checked again because the factory is called when the reply arrives, not when the
            // request is sent.
            if (DialogFactories::makeNewBuzhen) overlays_->addChild(DialogFactories::makeNewBuzhen());
        }));
}

void TiantiWin::resetPanel() {
    // A marked resend runs both steps of enter again and leaves the texts to draw. Otherwise the
    // power comes from the model and the attempts from nowCishu_, which draw and buy keep.
    if (retry_.dueAtReset()) {
        enter(0);
    } else {
        if (SocketData* m = model()) power_->setText(std::to_string(m->getzhanli()));
        attempts_->setText(std::to_string(nowCishu_) + "/8");
    }
    // Only ever shows the button; hiding it at full attempts is left to draw and buy.
    if (nowCishu_ < kFullAttempts) add_->visible = true;
    top_->resetPanel();
    if (MainWin* main = GameConst::mainwin.get()) main->closeBottomBtn();
}

}  // namespace orl::game
