/*
 * Runs the valley screen as a loop of request, model and redraw. askState() asks for the state,
 * enter_ filters the reply, and drawState() copies the model into the members and fields; tick()
 * counts down locally and asks again when the time is up. A fight hands over to the battle scene,
 * and a re-roll draws the new guard in place. All requests share the one global socket, so the
 * timer asks only when no other request is out and no fight is pending.
 */
#include "screens/modes/heilonggu/HeilongMain.h"

#include <fmt/format.h>

#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleModes.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/ResultHooks.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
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
constexpr int kHelpCode = 5;
constexpr std::uint32_t kNoneLeft = 0xFF7D5A, kSomeLeft = 0x50FF58;
constexpr const char* kNoGuard = "黑龙谷没有守卫了";
constexpr double kFigureScale = 1.4;
constexpr double kFigureX = 360, kFigureY = 820;

TextFormat format(double size, std::uint32_t colour) {
    return TextStyle(size, colour).bold().oneLine().middle();
}
}  // namespace

// Gives the attempt cap in steps up to level 10: level 4 gets 7, level 8 gets 10. From level 11 on
// the cap is the level itself, so level 12 gets 12. Levels of 1 and below get 3.
int HeilongMain::attemptCap(int vip) {
    if (vip <= 1) return 3;
    if (vip <= 3) return 5;
    if (vip <= 5) return 7;
    if (vip <= 7) return 8;
    if (vip <= 10) return 10;
    return vip;
}

HeilongMain::HeilongMain() {
    name = "HeilongMain";
    GameConst::heilongwin = handle<HeilongMain>();
    // Lets the result code reach needResend() without knowing this class; the state is then asked
    // for at the next resetPanel().
    ResultHooks::heilongNeedResend.set(*this, [this] { needResend(); });
    // The request goes out before the fields exist. That works because enter_ holds back
    // drawState(), which writes to those fields, until built() is called after build().
    askState();
    build();
    enter_.built();
    if (MainWin* main = root()) main->initOver(false);
}

void HeilongMain::build() {
    ModeParts::backdrop(*this, "heilongbg");
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::HEILONG);

    // Four labelled values in a panel under the title.
    add<PartnerBaidi>(680, 250, "toumingdi").moveTo(20, 160);
    const char* labels[] = {"守卫战力", "我的战力", "挑战次数", "更新时间"};
    // The addresses of the four members stand in the order of the labels, so the loop creates each
    // field and stores it in its member. A new row needs an entry in both arrays.
    TextField** values[] = {&guardPower_, &myPower_, &attempts_, &time_};
    for (int i = 0; i < 4; ++i) {
        const double y = 176 + 56 * i;
        add<TextField>(160, 48, labels[i], format(28, 0xffd23c)).moveTo(60, y);
        *values[i] = &add<TextField>(240, 48, "", format(28, 0xfff3c8));
        (*values[i])->moveTo(240, y);
    }
    time_->name = "time";
    attempts_->name = "attempts";
    auto& prize = add<TextField>(300, 50, "战胜概率获得", format(36, 0x000000));
    prize.moveTo(60, 430);
    prize.filters = {Filter::glow(Color::rgb(0xfff3c8), 4, 4, 2)};

    // The guard stands in the middle; its five values in a row under it.
    figureSpot_ = &add<Node>();
    // The spot fixes the guard's position once, so drawState() only swaps the child and leaves its
    // place alone.
    figureSpot_->moveTo(kFigureX, kFigureY);
    add<PartnerBaidi>(680, 110, "toumingdi").moveTo(20, 900);
    // The order here must match the values array in drawState(), which fills stats_ by index.
    const char* icons[] = {"lifeicon", "xiangongicon", "deficon", "missicon", "wangzheicon"};
    for (int i = 0; i < 5; ++i) {
        const double x = 36 + 134 * i;
        auto& icon = add<Image>(sharedTexture(icons[i]));
        icon.setSize(40, 40);
        icon.moveTo(x, 934);
        stats_[i] = &add<TextField>(88, 48, "", format(24, 0xfff3c8));
        stats_[i]->moveTo(x + 44, 930);
    }

    fight_ = &add<MyButton>("tiaozhanbtn", [this] { challenge(); });
    fight_->setScaleWhenDown(0.95);
    fight_->moveTo(400, 1060);
    reroll_ = &add<MyButton>("freshbtn", [this] { askReroll(); });
    reroll_->setScaleWhenDown(0.95);
    reroll_->moveTo(110, 1060);
    helpButton(*this, {24, 90}, kHelpCode);
    ModeParts::backButton(*this, 582, 78, [] {
        if (MainWin* main = root()) main->LoadingBaozangAssets();
    });
    // The timer is only made here; drawState() starts it once attempts are known to be missing.
    timer_ = &makeTimer(kTickMs, 0, [this] { tick(); });
}

void HeilongMain::askState() {
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2013_enter(whileAlive([this] { enter_.answered(); }));
}

// Draws the whole state from the model and can run any number of times: after an enter reply and
// after a re-roll. The copied members are what tick() and askReroll() use between replies.
void HeilongMain::drawState() {
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    // The model gives the seconds already passed, so 600 leaves 3600 - 600 = 3000 to wait.
    leftTime_ = kPeriodSeconds - m->getHeilongRoleMiss();
    freshGold_ = m->getHeilongRoleNeedGold();
    leftNum_ = m->getHeilongNowNum();
    totalNum_ = attemptCap(m->getViplv());
    guardPower_->setText(std::to_string(m->getHeilongRoleZhanli()));
    myPower_->setText(std::to_string(m->getzhanli()));
    // With all attempts in hand there is nothing to wait for, so the clock is given 0 instead of
    // the time left.
    time_->setText(clockText(leftNum_ < totalNum_ ? leftTime_ : 0, true));
    attempts_->setText(std::to_string(leftNum_) + "/" + std::to_string(totalNum_));
    TextFormat f = attempts_->format();
    f.color = Color::rgb(leftNum_ <= 0 ? kNoneLeft : kSomeLeft);
    attempts_->setFormat(f);
    // The previous guard goes first, even when no clip is found for the new one; otherwise figures
    // would pile up with each redraw.
    figureSpot_->removeChildren();
    if (auto clip = ModeParts::figure(m->getHeilongRoleid())) {
        clip->setScale(kFigureScale);
        figureSpot_->addChild(std::move(clip));
    }
    const std::int32_t values[] = {m->getHeilongRoleHP(), m->getHeilongRoleXiangong(), m->getHeilongRoleFangyu(),
                                   m->getHeilongRoleShanbi(), m->getHeilongRoleBati()};
    for (int i = 0; i < 5; ++i) stats_[i]->setText(GameConst::getNumberString(values[i]));
    // A timer that already runs is left alone, so a redraw does not start it a second time.
    if (leftNum_ < totalNum_ && !timer_->running()) timer_->start();
    top_->resetPanel();
}

// Runs once a second. leftTime_ may fall below 0, and the request is then tried again on each tick
// until the line is free, so a busy line delays it but does not lose it.
void HeilongMain::tick() {
    --leftTime_;
    if (leftTime_ > 0) {
        time_->setText(clockText(leftNum_ < totalNum_ ? leftTime_ : 0, true));
        return;
    }
    // The time is not redrawn at 0: the last second stays shown until a reply brings
    // the new state. The attempt that comes back is asked for once no other request is out.
    if (leftNum_ < totalNum_ && ModeParts::lineFree() && !fighting_) askState();
}

// Starts a fight if the model still has an attempt. fighting_ blocks a second tap while the
// request is out, and it also keeps tick() from asking for the state in that time.
void HeilongMain::challenge() {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main || fighting_) return;
    if (m->getHeilongNowNum() <= 0) {
        main->showTishi(kNoGuard);
        return;
    }
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // The reply replaces the lists with what was won.
    GameConst::nowBossGoodsIds = "1602,1618";
    GameConst::nowBossGoodsNums = "1,100";
    // Set before sending, so a completion that clears the flag cannot be overtaken by this line.
    fighting_ = true;
    socket->send_Action2013_battle(whileAlive([this] { fightAnswered(); }));
}

// Takes the fight's reply and moves on to the battle playback. The flag is cleared before any
// return, because a flag left set would block every later challenge and the timer's request.
void HeilongMain::fightAnswered() {
    fighting_ = false;
    MainWin* main = root();
    if (!main) return;
    if (replyCutShort()) {
        // A cut reply names no winnings, so the lists that challenge() filled are emptied and the
        // state is fetched anew. Resetting the retry keeps repeats used earlier from counting
        // against that request.
        GameConst::nowBossGoodsIds.clear();
        GameConst::nowBossGoodsNums.clear();
        enter_.retry().reset();
        askState();
        return;
    }
    // These are globals, set before loading starts so that they are in place when the battle scene
    // reads them.
    GameConst::nowBoosBattleBossNameString = kGuardName;
    GameConst::beforeBattlePanel = BattleReturn::kHeilong;
    GameConst::battleType = BattleMode::HEILONGBATTLE;
    main->LoadingBattleAssets(BattleSceneType::kPlayback);
}

void HeilongMain::askReroll() {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main) return;
    // The price is copied once and carried through the question to the reply. The player pays the
    // amount shown even if a redraw changes freshGold_ while the window is open.
    const int cost = freshGold_;
    // With 50 diamonds and a price of 60 a notice appears and nothing is sent; exactly 60 is
    // enough.
    if (m->getPlayerZuanshi() < cost) {
        main->showTishi(fmt::format("钻石不足，本次刷新需消耗{}钻石s", cost));
        return;
    }
    add<JieguSureWin>(fmt::format("是否花费{}钻石进行刷新？", cost), whileAlive([this, cost] {
                          if (GameSocket* socket = GameConst::socket.get())
                              socket->send_Action2013_fresh(whileAlive([this, cost] { rerollAnswered(cost); }));
                      }));
}

// A reply cut short charges nothing here and asks for the full state instead. Otherwise the price
// comes off the model before drawState(), so the counters at the top are refreshed with the new
// amount.
void HeilongMain::rerollAnswered(int cost) {
    if (replyCutShort()) {
        enter_.retry().reset();
        askState();
        return;
    }
    // Mend: a re-roll that the server refused costs nothing; its reply still holds the guard.
    if (SocketData* m = GameConst::socketData.get(); m && !ModeParts::replyRefused()) m->addPlayerZuanhi(-cost);
    drawState();
}

void HeilongMain::resetPanel() {
    if (MainWin* main = root()) main->closeBottomBtn();
    top_->resetPanel();
    // Asks only if a request was marked as due, for example by needResend() after a fight, so an
    // ordinary reset costs no traffic.
    if (enter_.retry().dueAtReset()) {
        askState();
    }
}

void HeilongMain::redrawCounters() {
    top_->resetPanel();
}

const std::string& HeilongMain::attemptsText() const {
    return attempts_->text();
}

std::uint32_t HeilongMain::attemptsColour() const {
    return attempts_->format().color.toRgb();
}

const std::string& HeilongMain::timeText() const {
    return time_->text();
}

const std::string& HeilongMain::guardPowerText() const {
    return guardPower_->text();
}

}  // namespace orl::game
