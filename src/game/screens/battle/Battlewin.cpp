/*
 * Runs the whole fight on the client as a chain of turns. The constructor builds the scene and the
 * opening movie, whose end calls startBattle. From then on nextTurn settles a turn's numbers in
 * turn_ and the two lives, present shows them and starts the lunge and the pace timer, react
 * answers the blow, and paced either swaps sides for the next turn or calls showEnd. A fired skill
 * can put a spotlight between nextTurn and present, and lightthis is the way back. The steps after
 * nextTurn only read turn_ and the lives.
 */
#include "screens/battle/Battlewin.h"

#include <cmath>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "screens/battle/BattleBackdrop.h"
#include "screens/battle/BattleStartMov.h"
#include "screens/battle/BattleTeam.h"
#include "screens/battle/BattleTextSprite.h"
#include "screens/battle/BattleUnitPanel.h"
#include "screens/battle/NameAndZhanliShow.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/Rolepanel.h"
#include "screens/battle/Zhanlibar.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr const char* kBossIds = "505";
constexpr const char* kBossName = "Orlen大魔王";
constexpr const char* kWarriorName = "Orlen战士";
constexpr int kWarriors[] = {504, 406, 401, 245, 245, 245, 426, 426, 426, 426, 404, 404, 404, 417, 417, 421,
                             421, 417, 417, 417, 421, 421, 421, 421, 331, 331, 331, 425, 425, 425, 425};
constexpr int kFirstMapIndex = 1;
constexpr int kLastMapIndex = 2;
constexpr Point kPlayerText{300, 960}, kEnemyText{300, 370};
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kStripY = kScreenH - 60;
constexpr Point kBarInStrip{10, 7};
constexpr double kStatsTopY = 60;
// The stats panel is 300 high, so it ends at 920 + 300 = 1220, right on top of the name strip.
constexpr double kStatsBottomY = kStripY - 300;
constexpr double kDarkStart = 0.1;
constexpr double kFadeStep = 0.05;
constexpr double kMissPerDodge = 0.25;
constexpr double kArmourShare = 0.003;
constexpr double kSuperArmourShare = 0.0015;
constexpr int kHeavy = 10, kHoly = 12, kOtherLost = 9;
// The two sides must stay 0 and 1, since 1 - side gives the opponent.
constexpr int kPlayer = 0, kEnemy = 1;
const char* const kRewardIds[] = {"1608", "1609"};
const char* const kRewardNums[] = {"22", "33"};

// The warriors' ids and their levels, each joined by ",".
std::pair<std::string, std::string> warriorLists() {
    std::string ids, levels;
    for (int id : kWarriors) {
        // One test serves both lists, which keeps the ids and levels paired entry by entry.
        if (!ids.empty()) {
            ids += ",";
            levels += ",";
        }
        ids += std::to_string(id);
        levels += std::to_string(Battlewin::kPlayerLevel);
    }
    return {ids, levels};
}
}  // namespace

std::int64_t Battlewin::skillDamage(int type, int value, std::int64_t powerA, std::int64_t lifeA, std::int64_t powerD,
                                    std::int64_t lifeD, std::int64_t armourD) {
    const double v = value / 100.0;
    const double pa = static_cast<double>(powerA), la = static_cast<double>(lifeA);
    const double pd = static_cast<double>(powerD), ld = static_cast<double>(lifeD);
    double base = 0;
    switch (type) {
        case 4:
            base = pa + v * kLifePerPower * pa;
            break;
        case 5:
            base = pa + v * la;
            break;
        case 6:
            // Adds a share of the life the attacker has lost, so at full life this is a plain
            // blow.
            base = pa + v * (kLifePerPower * pa - la);
            break;
        case 7:
            base = pa + v * kLifePerPower * pd;
            break;
        case 8:
            base = pa + v * ld;
            break;
        case 9:
            base = pa + v * (kLifePerPower * pd - ld);
            break;
        case 10:
        case 11:
        case 12:
            base = v * pa + pa;
            break;
        case 13:
            base = pa;
            break;
        default:
            base = 0;
            break;
    }
    auto damage = static_cast<std::int64_t>(std::trunc(base));
    // Type kHoly skips armour. For other types armour above 333 turns the factor negative, and
    // nextTurn raises such a result to 0.
    if (type != kHoly)
        damage = static_cast<std::int64_t>(
            std::trunc(static_cast<double>(damage) * (1 - static_cast<double>(armourD) * kArmourShare)));
    return damage;
}

Battlewin::Battlewin(int) {
    name = "Battlewin";
    GameConst::battlwin = handle<Battlewin>();
    if (auto* sound = GameConst::gameSound.get()) sound->play("battle1");

    backdrop_ = &add<Node>();
    const int mapIndex = Loop::current().random().range(kFirstMapIndex, kLastMapIndex);
    // makeForMap may be unset or give nothing for the map; battlefield() then supplies the
    // backdrop.
    std::unique_ptr<Node> bg = BattleBackdrop::makeForMap ? BattleBackdrop::makeForMap(mapIndex) : nullptr;
    backdrop_->addChild(bg ? std::move(bg) : BattleBackdrop::battlefield());

    const std::string boss = std::to_string(kBossLevel);
    enTeam_ = std::make_unique<BattleTeam>(kBossIds, boss, BattleTeam::ENEMY);
    enTeam_->setBoosName(kBossName);
    const auto [ids, levels] = warriorLists();
    myTeam_ = std::make_unique<BattleTeam>(ids, levels, BattleTeam::PLAYER);
    myTeam_->setBoosName(kWarriorName);

    const Handle<SpotlightHost> host(Owner::life(), this);
    myArmy_ = &add<Rolepanel>(*myTeam_, Rolepanel::BOTTOM, host);
    myArmy_->moveTo(ArmyMotion::kHomeX, ArmyMotion::kBottomHomeY);
    enArmy_ = &add<Rolepanel>(*enTeam_, Rolepanel::TOP, host);
    enArmy_->moveTo(ArmyMotion::kHomeX, ArmyMotion::kTopHomeY);
    myText_ = &add<BattleTextSprite>();
    myText_->moveTo(kPlayerText.x, kPlayerText.y);
    enText_ = &add<BattleTextSprite>();
    enText_->moveTo(kEnemyText.x, kEnemyText.y);

    myPower_ = myTeam_->getTotalZhanli();
    enPower_ = enTeam_->getTotalZhanli();
    // Full life is 3 times power, and present works it out again from the powers for the bars, so
    // the powers must not change during the fight.
    myLife_ = kLifePerPower * myPower_;
    enLife_ = kLifePerPower * enPower_;
    enName_ = &add<NameAndZhanliShow>(enTeam_->getTeanName());
    myName_ = &add<NameAndZhanliShow>(myTeam_->getTeanName());
    myName_->moveTo(0, kStripY);
    enBar_ = &add<Zhanlibar>(enLife_);
    enBar_->moveTo(kBarInStrip.x, kBarInStrip.y);
    myBar_ = &add<Zhanlibar>(myLife_);
    myBar_->moveTo(kBarInStrip.x, kStripY + kBarInStrip.y);
    enStats_ = &add<BattleUnitPanel>(enTeam_->getTeamAtt(), enTeam_->getTeamDef(), enTeam_->getTeamMiss(),
                                     enTeam_->getTeamBoom());
    enStats_->moveTo(0, kStatsTopY);
    myStats_ = &add<BattleUnitPanel>(myTeam_->getTeamAtt(), myTeam_->getTeamDef(), myTeam_->getTeamMiss(),
                                     myTeam_->getTeamBoom(), true);
    myStats_->moveTo(0, kStatsBottomY);

    // Added after the armies, bars and stats so that it covers them, with the spotlight layer
    // above it.
    dark_ = &add<Image>(sharedTexture("allblackbg"));
    dark_->setSize(kScreenW, kScreenH);
    dark_->visible = false;
    dark_->touchable = false;
    spotLayer_ = &add<Node>();
    spotLayer_->touchable = false;
    // paced stops this timer itself and present restarts it, so a long spotlight can't let a turn
    // overtake the one being shown.
    pace_ = &makeTimer(kPaceMs, 0, [this] { paced(); });
    resultDelay_ = &makeTimer(kResultDelayMs, 1, [this] { closeThis(); });
    startMov_ = &add<BattleStartMov>(whileAlive([this] { startBattle(); }));
    startMov_->showStart();
    if (auto* main = GameConst::mainwin.get()) main->closeBottomBtn();
    Loop::current().post(whileAlive([] {
        if (auto* main = GameConst::mainwin.get()) main->initOver(false);
    }));
}

// Defined here, where BattleTeam is complete, because the unique_ptr members need the full type to
// delete it.
Battlewin::~Battlewin() = default;

Node& Battlewin::getDarkimage() {
    return *dark_;
}

void Battlewin::startBattle() {
    startMov_->disPose();
    // On equal initiative the player strikes first.
    acting_ = myTeam_->getTeamAtt() < enTeam_->getTeamAtt() ? kEnemy : kPlayer;
    nextTurn();
}

void Battlewin::nextTurn() {
    ++turn_.number;
    turn_.side = acting_;
    const BattleTeam& a = team(acting_);
    const BattleTeam& d = team(1 - acting_);
    const std::int64_t powerA = acting_ == kPlayer ? myPower_ : enPower_;
    const std::int64_t powerD = acting_ == kPlayer ? enPower_ : myPower_;
    std::int64_t& lifeA = acting_ == kPlayer ? myLife_ : enLife_;
    std::int64_t& lifeD = acting_ == kPlayer ? enLife_ : myLife_;
    auto& random = Loop::current().random();

    // Draws one number for each active skill until one fires, so the count of random draws can
    // differ from turn to turn.
    const auto fired = a.isusingSkill([&random] { return random.unit(); });
    // Points into the team's own unit list, which must therefore stay unchanged while turn_ is in
    // use.
    turn_.caster = fired ? fired->unit : nullptr;
    turn_.skillType = fired ? fired->unit->skillType() : -1;
    // A normal attack deals the full power; armour counts only within skillDamage.
    std::int64_t damage =
        fired ? skillDamage(turn_.skillType, fired->unit->skillValue(), powerA, lifeA, powerD, lifeD, d.getTeamDef())
              : powerA;
    // Dodge 100 gives a threshold of 25, and the roll runs from 0 to 100, so 25 of its 101 values
    // miss.
    const auto threshold = static_cast<int>(std::floor(static_cast<double>(d.getTeamMiss()) * kMissPerDodge));
    const auto roll = static_cast<int>(std::floor(random.unit() * 101));
    bool miss = roll < threshold;
    // The script: the side that strikes first always misses.
    switch (turn_.number % 4) {
        case 1:
            turn_.shownType = kHeavy;
            miss = true;
            break;
        case 2:
            turn_.shownType = kHoly;
            break;
        case 3:
            turn_.shownType = kOtherLost;
            miss = true;
            break;
        default:
            turn_.shownType = kOtherLost;
            break;
    }
    if (miss && turn_.shownType != kHoly) damage = 0;
    // Super armour 200 adds 30%, so 1000 becomes about 1300; a blow already set to 0 stays 0.
    damage += static_cast<std::int64_t>(
        std::floor(static_cast<double>(damage) * (static_cast<double>(a.getTeamBoom()) * kSuperArmourShare)));
    if (damage < 0) damage = 0;
    turn_.miss = miss;
    turn_.damage = damage;
    lifeD -= damage;
    if (lifeD < 0) lifeD = 0;
    if (lifeA < 0) lifeA = 0;

    if (!fired) {
        present();
        return;
    }
    dark_->setTexture(sharedTexture("jiesuanbg"));
    dark_->alpha = kDarkStart;
    dark_->visible = true;
    // lightthis goes on with the turn. It is called at once only when darkScreen returns false;
    // otherwise the turn waits for a call through SpotlightHost.
    if (!army(acting_).darkScreen(fired->unit->roleId(), *spotLayer_, fired->unit->skillName())) lightthis();
}

void Battlewin::lightthis() {
    dark_->visible = false;
    present();
}

void Battlewin::present() {
    const int d = 1 - acting_;
    if (turn_.miss)
        floatText(d).showTxt(0, BattleTextSprite::DODGE);
    else
        floatText(d).showTxt(turn_.damage, BattleTextSprite::YELLOW);
    for (int side : {kPlayer, kEnemy}) {
        const std::int64_t full = kLifePerPower * (side == kPlayer ? myPower_ : enPower_);
        bar(side).setZhanli(life(side));
        // A team without power has a full life of 0, which would otherwise divide by zero.
        bar(side).setWidth(full > 0 ? static_cast<double>(life(side)) / static_cast<double>(full) : 0);
    }
    motion_.lunge(army(acting_), acting_ == kPlayer, ArmyMotion::kPrologueLunge, whileAlive([this] { react(); }));
    pace_->reset();
    pace_->start();
}

// Reads acting_ and turn_ as nextTurn left them, so the lunge has to call this before paced
// changes either.
void Battlewin::react() {
    const int d = 1 - acting_;
    Rolepanel& struck = army(d);
    switch (turn_.number % 4) {
        case 1:
            struck.boomDameg();
            struck.showSkill(1);
            struck.misDamage();
            break;
        case 2:
            struck.cuncuiDameg();
            struck.showSkill(2);
            if (turn_.miss) struck.misDamage();
            break;
        case 3:
            struck.misDamage();
            break;
        default:
            if (turn_.miss) {
                struck.misDamage();
                break;
            }
            if (turn_.caster)
                struck.showSkill(acting_ == kPlayer ? 0 : 1);
            else
                struck.beHit();
            // Only a landed blow on every fourth turn pushes the struck army back.
            motion_.recoil(struck, d == kPlayer, army(acting_));
            break;
    }
}

void Battlewin::paced() {
    pace_->stop();
    if (myLife_ <= 0 || enLife_ <= 0) {
        showEnd();
        return;
    }
    acting_ = 1 - acting_;
    nextTurn();
}

void Battlewin::showEnd() {
    if (ended_) return;
    ended_ = true;
    // A win needs the player alive as well, so both sides at 0 would count as a loss.
    const bool won = enLife_ <= 0 && myLife_ > 0;
    Rolepanel& loser = army(won ? kEnemy : kPlayer);
    Rolepanel& winner = army(won ? kPlayer : kEnemy);
    // The frame callback outlives this call, so it reaches the loser through a handle and does
    // nothing once the army is gone.
    fading_ = loser.handle<Node>();
    everyFrame([this] {
        Node* f = fading_.get();
        if (!f || !f->visible) return;
        f->alpha -= kFadeStep;
        if (f->alpha <= 0) f->visible = false;
    });
    winner.visible = true;
    winner.showWin();
    if (won) {
        // Never shown: its credits, sound and hook run as it is built.
        result_ = &add<ResultPanel>(true, whileAlive([this] { closeThis(); }), 0, 0,
                                    std::vector<std::string>(std::begin(kRewardIds), std::end(kRewardIds)),
                                    std::vector<std::string>(std::begin(kRewardNums), std::end(kRewardNums)));
        result_->visible = false;
    }
    resultDelay_->start();
}

void Battlewin::closeThis() {
    // Stops the delay so that a call from elsewhere isn't followed by a second one from the timer.
    resultDelay_->stop();
    if (auto* sound = GameConst::gameSound.get()) sound->play("bg1");
    if (auto* main = GameConst::mainwin.get()) main->showCreate();
}

void Battlewin::onDispose() {
    // The pace and result timers end with this screen; the motion is an owner of its own.
    motion_.stop();
}

}  // namespace orl::game
