/*
 * Replays a battle whose turns and outcome are read from SocketData. startFight begins the chain:
 * battling reads the record at index_ into rec_ and updates both lives, then afterSkillFun shows
 * the numbers and bars, starts the lunge and starts pace_, whose tick reads the next record. A
 * skill turn first goes through the spotlight and resumes in lightthis. However the fight stops,
 * showEnd closes it once, prepares the result and leaves showResult to a delay; closeThis then
 * goes back to the place the battle was entered from. The screen is reused through resetPanel, so
 * per-fight state is set in buildSides.
 */
#include "screens/battle/SocketBattleWin.h"

#include <algorithm>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "screens/battle/BattleBackdrop.h"
#include "screens/battle/BattleStartMov.h"
#include "screens/battle/BattleTextSprite.h"
#include "screens/battle/BattleUnitPanel.h"
#include "screens/battle/NameAndZhanliShow.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleTeam.h"
#include "screens/battle/SocketRolePanel.h"
#include "screens/battle/Zhanlibar.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kStripY = kScreenH - NameAndZhanliShow::kHeight;
constexpr Point kBarInStrip{10, 7};
constexpr double kStatsTopY = NameAndZhanliShow::kHeight;
constexpr double kStatsBottomY = kStripY - BattleUnitPanel::kHeight;
constexpr Point kPlayerText{300, 960}, kEnemyText{300, 370};
constexpr Point kFastAt{590, 1110};
constexpr double kFastDown = 0.98;
constexpr double kDarkStart = 0.1;
constexpr double kFadeStep = 0.05;
constexpr int kFields = 8;
constexpr int kNone = -1;
constexpr int kHeavy = 10, kSure = 11, kHoly = 12, kDrain = 13;
constexpr int kPlayer = 0, kEnemy = 1;
constexpr int kStoriesPerMap = 3;
constexpr const char* kFastRefused = "达到VIP1就可以使用快速战斗了";
constexpr int kGoldGoods = 1606;
constexpr std::int64_t kMostGoldShown = 2'147'483'647;

// The gold among a fight's rewards, which the result's coin row totals; no fight
// pays experience.
std::int64_t goldAmong(const std::vector<std::string>& ids, const std::vector<std::string>& nums) {
    std::int64_t gold = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (text::toInt(ids[i]) == kGoldGoods) {
            const std::int64_t n = text::toInt64(i < nums.size() ? nums[i] : "");
            // Each count is held to 0 up to the cap before it is added, so a negative one takes
            // nothing away and the 64-bit sum cannot overflow; two full counts still total just
            // the cap.
            gold = std::min(kMostGoldShown, gold + std::clamp<std::int64_t>(n, 0, kMostGoldShown));
        }
    return gold;
}

std::vector<std::string> listOf(const std::string& text) {
    if (text.empty()) return {};
    return text::split(text, ",");
}

// A list that is too short reads as 0 for the missing places, so a side without unit data still
// fills its panel.
std::int64_t stat(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? text::toInt64(v[i]) : 0;
}
}  // namespace

SocketBattleWin::SocketBattleWin(int) {
    name = "SocketBattleWin";
    GameConst::socketbattlwin = handle<SocketBattleWin>();
    if (auto* sound = GameConst::gameSound.get()) sound->play("battle1");

    bgLayer_ = &add<Node>();
    bgLayer_->touchable = false;
    BattleBackdrop::borrowOrDraw(*bgLayer_);
    enName_ = &add<NameAndZhanliShow>("");
    myName_ = &add<NameAndZhanliShow>("");
    myName_->moveTo(0, kStripY);
    enBar_ = &add<Zhanlibar>(0);
    enBar_->moveTo(kBarInStrip.x, kBarInStrip.y);
    myBar_ = &add<Zhanlibar>(0);
    myBar_->moveTo(kBarInStrip.x, kStripY + kBarInStrip.y);
    armyLayer_ = &add<Node>();
    armyLayer_->touchable = false;
    // Over the armies: a crowd of 35 reaches past the panels' numbers, and a lunge
    // carries it over them.
    enStats_ = &add<BattleUnitPanel>(0, 0, 0, 0);
    enStats_->moveTo(0, kStatsTopY);
    myStats_ = &add<BattleUnitPanel>(0, 0, 0, 0, true);
    myStats_->moveTo(0, kStatsBottomY);
    enText_ = &add<BattleTextSprite>();
    enText_->moveTo(kEnemyText.x, kEnemyText.y);
    myText_ = &add<BattleTextSprite>();
    myText_->moveTo(kPlayerText.x, kPlayerText.y);
    // Children added later are drawn over earlier ones: the dark sheet covers armies, panels and
    // floating texts, while the spotlight layer after it stays bright.
    dark_ = &add<Image>(sharedTexture("allblackbg"));
    dark_->setSize(kScreenW, kScreenH);
    dark_->visible = false;
    dark_->touchable = false;
    spotLayer_ = &add<Node>();
    spotLayer_->touchable = false;
    fast_ = &add<MyButton>("fast", whileAlive([this] { showFastEnd(); }));
    fast_->name = "fast";
    fast_->setScaleWhenDown(kFastDown);
    fast_->moveTo(kFastAt.x, kFastAt.y);
    startMov_ = &add<BattleStartMov>(whileAlive([this] { startFight(); }), whileAlive([this] { showEnd(); }));
    // paced stops this timer at every tick and afterSkillFun starts it again, so one tick belongs
    // to one turn.
    pace_ = &makeTimer(kPaceMs, 0, [this] { paced(); });
    resultDelay_ = &makeTimer(kResultDelayMs, 1, [this] { showResult(); });

    buildSides();
    buildArmies();
    if (auto* main = GameConst::mainwin.get()) main->closeBottomBtn();
    Loop::current().post(whileAlive([] {
        if (auto* main = GameConst::mainwin.get()) main->initOver(false);
    }));
}

SocketBattleWin::~SocketBattleWin() = default;

// Sets up everything that belongs to a single fight, for the constructor and for resetPanel alike.
// Without SocketData both teams are empty and start with 0 life. The start values are kept apart
// from the running lives because the bars are drawn as life divided by start.
void SocketBattleWin::buildSides() {
    SocketData* data = GameConst::socketData.get();
    myTeam_ = std::make_unique<SocketBattleTeam>(data ? data->getMyNowbattleids() : "", data ? data->getMyZhanli() : 0);
    enTeam_ = std::make_unique<SocketBattleTeam>(data ? data->getEnNowbattleids() : "", data ? data->getEnZhanli() : 0);
    myTeam_->myName = data ? data->getRoleName() : "";
    enTeam_->myName = GameConst::nowBoosBattleBossNameString;
    myStart_ = myLife_ = myTeam_->myZhanli();
    enStart_ = enLife_ = enTeam_->myZhanli();
    myName_->resetPanel(myTeam_->myName);
    enName_->resetPanel(enTeam_->myName);
    myBar_->resetPanel(myStart_);
    enBar_->resetPanel(enStart_);
    const auto mine = text::split(data ? data->getMyUnits() : "", "#");
    const auto theirs = text::split(data ? data->getEnUnits() : "", "#");
    myStats_->resetPanel(stat(mine, 0), stat(mine, 1), stat(mine, 2), stat(mine, 3));
    enStats_->resetPanel(stat(theirs, 0), stat(theirs, 1), stat(theirs, 2), stat(theirs, 3));
    index_ = 0;
    battleStat_ = 0;
    playing_ = false;
    ended_ = false;
    // The fade listener of an earlier fight compares its army with fading_, so clearing this keeps
    // it from acting in the new one.
    fading_.reset();
    // The button stays dead until startFight, when there is a fight to cut short.
    fast_->touchable = false;
    fast_->visible = true;
    dark_->visible = false;
    spotLayer_->removeChildren();
}

// Needs the teams from buildSides, which must run first. The old armies are removed before new
// ones are added, so motion_ may not be moving one of them at this point; resetPanel stops it
// beforehand.
void SocketBattleWin::buildArmies() {
    armyLayer_->removeChildren();
    const Handle<SpotlightHost> host(Owner::life(), this);
    enArmy_ = &armyLayer_->add<SocketRolePanel>(*enTeam_, SocketRolePanel::TOP, host);
    enArmy_->moveTo(ArmyMotion::kHomeX, ArmyMotion::kTopHomeY);
    myArmy_ = &armyLayer_->add<SocketRolePanel>(*myTeam_, SocketRolePanel::BOTTOM, host);
    myArmy_->moveTo(ArmyMotion::kHomeX, ArmyMotion::kBottomHomeY);
    startMov_->showStart();
}

void SocketBattleWin::resetPanel() {
    if (auto* sound = GameConst::gameSound.get()) sound->play("battle1");
    if (auto* main = GameConst::mainwin.get()) main->closeBottomBtn();
    BattleBackdrop::borrowOrDraw(*bgLayer_);
    // Motion and timers of the last fight stop before the rebuild; a result delay still running
    // would otherwise bring up the old result over the new battle.
    motion_.stop();
    pace_->stop();
    resultDelay_->stop();
    buildSides();
    buildArmies();
    if (result_) result_->visible = false;
    Loop::current().post(whileAlive([] {
        if (auto* main = GameConst::mainwin.get()) main->initOver(false);
    }));
}

Node& SocketBattleWin::getDarkimage() {
    return *dark_;
}

void SocketBattleWin::startFight() {
    startMov_->visible = false;
    fast_->touchable = true;
    playing_ = true;
    index_ = 0;
    // A first record that cannot be read ends the battle at once.
    if (!battling()) showEnd();
}

// Plays one record. True means that a turn has begun or that the records ran out and showEnd was
// called; false means a record with fewer than eight fields, which leaves index_ where it was, and
// both callers then end the battle.
bool SocketBattleWin::battling() {
    SocketData* data = GameConst::socketData.get();
    const std::string* text = data ? data->getNowTurnData(index_) : nullptr;
    if (!text) {
        showEnd();
        return true;
    }
    const auto f = text::split(*text, "#");
    if (f.size() < kFields) return false;
    // The fields are side, skill, caster, type, miss, damage, life left and drain.
    // "0#-1#5#10#false#300#700#0" is a player's heavy blow without a skill: a red 300 floats over
    // the enemy and its life becomes 700.
    rec_.side = text::toInt(f[0]) == 1 ? kEnemy : kPlayer;
    rec_.skill = text::toInt(f[1]);
    rec_.caster = text::toInt(f[2]);
    rec_.type = text::toInt(f[3]);
    rec_.miss = f[4] == "true";
    rec_.damage = text::toInt64(f[5]);
    rec_.lifeLeft = std::max<std::int64_t>(0, text::toInt64(f[6]));
    rec_.drain = text::toInt64(f[7]);
    // Moved on before anything is played, so the next tick of pace_ finds the following record.
    ++index_;
    const std::string skillName = rec_.skill == kNone ? "" : SkillFindTool::getSkillName(rec_.skill);
    std::int64_t& acting = rec_.side == kPlayer ? myLife_ : enLife_;
    std::int64_t& defending = rec_.side == kPlayer ? enLife_ : myLife_;
    // Drained life is added to the attacker, while the defender's life is taken from the record
    // rather than worked out; the damage field feeds just the floating number.
    if (rec_.type == kDrain) acting += rec_.drain;
    defending = rec_.lifeLeft;
    myLife_ = std::max<std::int64_t>(0, myLife_);
    enLife_ = std::max<std::int64_t>(0, enLife_);

    const SocketBattleTeam& team = rec_.side == kPlayer ? *myTeam_ : *enTeam_;
    // A skill whose caster is not in the team skips the spotlight and goes straight on, though
    // onHit still shows the skill's effect.
    if (rec_.skill != kNone && team.hasId(rec_.caster)) {
        dark_->alpha = kDarkStart;
        dark_->visible = true;
        army(rec_.side).darkScreen(rec_.caster, *spotLayer_, skillName, whileAlive([this] {
                                       dark_->visible = false;
                                       showEnd();
                                   }));
        // The turn is only half played here: numbers, bars and lunge wait for lightthis.
        return true;
    }
    afterSkillFun();
    return true;
}

// Resumes a skill turn after the spotlight, with rec_ still holding the record that battling read.
void SocketBattleWin::lightthis() {
    dark_->visible = false;
    afterSkillFun();
}

void SocketBattleWin::afterSkillFun() {
    // Sides are 0 and 1, so 1 - side is the opponent.
    const int a = rec_.side, d = 1 - rec_.side;
    // The miss is tested first, so a missed drain shows the dodge and no numbers.
    if (rec_.miss) {
        floatText(d).showTxt(0, BattleTextSprite::DODGE);
    } else if (rec_.type == kDrain) {
        floatText(a).showTxt(rec_.drain, BattleTextSprite::GREEN);
        floatText(d).showTxt(rec_.damage, BattleTextSprite::YELLOW);
    } else if (rec_.type == kHeavy || rec_.type == kSure) {
        floatText(d).showTxt(rec_.damage, BattleTextSprite::RED);
    } else {
        floatText(d).showTxt(rec_.damage, BattleTextSprite::YELLOW);
    }
    for (int side : {kPlayer, kEnemy}) {
        const std::int64_t now = life(side), start = side == kPlayer ? myStart_ : enStart_;
        bar(side).setZhanli(now);
        // A side that starts with no life shows an empty bar.
        bar(side).setWidth(start > 0 ? static_cast<double>(now) / static_cast<double>(start) : 0);
    }
    // A spotlight may finish after the fight was cut short; without this check it would start a
    // new lunge and set pace_ going again.
    if (battleStat_ != 0 || ended_) return;
    const SocketBattleTeam& team = a == kPlayer ? *myTeam_ : *enTeam_;
    // The lunge and the pace timer run side by side. onHit reads rec_ when the lunge lands, so
    // that has to happen before paced loads the next record.
    motion_.lunge(army(a), a == kPlayer, ArmyMotion::lungeSpeed(team.getTotalRole()), whileAlive([this] { onHit(); }));
    pace_->reset();
    pace_->start();
}

void SocketBattleWin::onHit() {
    SocketRolePanel& struck = army(1 - rec_.side);
    if (rec_.type == kHeavy || rec_.type == kSure) struck.boomDameg();
    if (rec_.type == kHoly) struck.cuncuiDameg();
    if (rec_.miss) {
        struck.misDamage();
        // A dodge ends here, with neither a hit effect nor a recoil.
        return;
    }
    if (rec_.skill == kNone)
        struck.beHit();
    else
        struck.showSkill(rec_.type);
    motion_.recoil(struck, 1 - rec_.side == kPlayer, army(rec_.side));
}

void SocketBattleWin::paced() {
    pace_->stop();
    // A side without life ends the battle even when more records follow.
    if (myLife_ <= 0 || enLife_ <= 0) {
        showEnd();
        return;
    }
    if (!battling()) showEnd();
}

void SocketBattleWin::showEnd() {
    // Several paths lead here, and some callers call it after battling may already have done so;
    // the flag lets the rewards and the result be handled once per fight.
    if (ended_) return;
    ended_ = true;
    playing_ = false;
    fast_->touchable = false;
    SocketData* data = GameConst::socketData.get();
    // The winner comes from SocketData, not from the lives on screen, so a fight cut short ends
    // the same way as one watched through. Missing data counts as a loss.
    won_ = data && data->getIsBattleWin();
    SocketRolePanel& loser = army(won_ ? kEnemy : kPlayer);
    SocketRolePanel& winner = army(won_ ? kPlayer : kEnemy);
    fading_ = loser.handle<Node>();
    // Each fight adds a listener with its own loser. From full opacity the army fades by 0.05 a
    // frame, about twenty frames, and is then hidden, which also ends the work here.
    listen(Loop::current().enterFrame(), [this, which = fading_] {
        Node* f = which.get();
        if (!f || !f->visible || fading_.get() != f) return;
        f->alpha -= kFadeStep;
        if (f->alpha <= 0) f->visible = false;
    });
    if (GameConst::battleType == BattleMode::FUBENBATTLE)
        if (MainPanelHost* panel = GameConst::mainPanel.host()) panel->needReset();
    winner.visible = true;
    winner.showWin();

    std::vector<std::string> ids, nums;
    // Goods are listed for a win alone; a loss passes empty lists and no gold. The boss flag
    // further down needs a battle index of 2, 5, 8 and so on, the last of each three.
    if (won_) {
        if (!GameConst::nowBossGoodsIds.empty()) {
            ids = listOf(GameConst::nowBossGoodsIds);
            nums = listOf(GameConst::nowBossGoodsNums);
        }
        // The newest map's boss: read before the result screen can raise the highest map.
        if (data && data->getNowMap() >= data->getMaxMap() && !GameConst::isAfterShilainBattle &&
            (GameConst::nowBossBattleIndex + 1) % kStoriesPerMap == 0)
            GameConst::isAfterBossBattle = true;
    }
    const std::int64_t gold = goldAmong(ids, nums);
    // Building or resetting the panel already credits the rewards, although it stays hidden until
    // resultDelay_ ticks. The panel is kept between fights, and so is its close function.
    if (!result_) {
        result_ = &add<ResultPanel>(won_, whileAlive([this] { closeThis(); }), gold, 0, ids, nums);
    } else {
        result_->resetPanel(won_, gold, 0, ids, nums);
    }
    result_->visible = false;
    // Cleared after the boss check above, which has to see whether this fight was such a battle.
    GameConst::isAfterShilainBattle = false;
    resultDelay_->reset();
    resultDelay_->start();
}

void SocketBattleWin::showResult() {
    if (!result_) return;
    result_->moveTo(0, 0);
    // The result covers the fight; its button has nothing left to do.
    fast_->visible = false;
    setChildIndex(*result_, numChildren() - 1);
    result_->visible = true;
}

void SocketBattleWin::closeThis() {
    MainWin* main = GameConst::mainwin.get();
    // Copied first, because the global is set back to kMain below while the switch still needs the
    // old value.
    const int back = GameConst::beforeBattlePanel;
    const bool toMode = back == BattleReturn::kShilian || back == BattleReturn::kNongchang ||
                        back == BattleReturn::kJingji || back == BattleReturn::kHeilong ||
                        back == BattleReturn::kTianti;
    if (toMode) {
        GameConst::beforeBattlePanel = BattleReturn::kMain;
        GameConst::isAfterBossBattle = false;
    }
    // Emptied even when there is no main window, so that a later win cannot pay out these goods
    // again.
    GameConst::nowBossGoodsIds.clear();
    GameConst::nowBossGoodsNums.clear();
    if (auto* sound = GameConst::gameSound.get()) sound->play("bg1");
    if (!main) return;
    switch (back) {
        case BattleReturn::kShilian:
            main->LoadingShilianAssets();
            break;
        case BattleReturn::kNongchang:
            main->LoadingNongchangAssets();
            break;
        case BattleReturn::kJingji:
            main->LoadingJingjiAssets();
            break;
        case BattleReturn::kHeilong:
            main->LoadingHeilongAssets();
            break;
        case BattleReturn::kTianti:
            main->LoadingTiantiAssets();
            break;
        // Any other return value, kMain included, leads back through initAssets.
        default:
            main->initAssets();
            break;
    }
}

void SocketBattleWin::showFastEnd() {
    // Ignored before the fight starts and after it has ended.
    if (!playing_ || ended_) return;
    SocketData* data = GameConst::socketData.get();
    // Missing data is refused just like a VIP level below 1, and the fight plays on.
    if (!data || data->getViplv() < 1) {
        if (auto* main = GameConst::mainwin.get()) main->showTishi(kFastRefused);
        return;
    }
    // Set before showEnd so that a turn still in its spotlight updates its numbers without
    // starting another lunge or the timer.
    battleStat_ = 1;
    pace_->stop();
    motion_.stop();
    showEnd();
}

void SocketBattleWin::onDispose() {
    // The pace and result timers end with this screen; the motion is an owner of its own.
    motion_.stop();
}

}  // namespace orl::game
