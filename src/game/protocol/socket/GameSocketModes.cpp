// Side modes that fight server-computed battles and keep a state between fights:
// the arena (2012), the dragon valley (2013), the trial tower (2015) and the
// ladder (3003). A reply does not say which variant it answers; each request
// carries its own handler, so the variant and its values travel with it. None of
// these handlers tests the result code, and every completion takes no argument.
// A state cut short is not stored: its completion finds needResend raised and
// asks again, while the model keeps the last whole state.

#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "protocol/socket/BattleReplyBlock.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
constexpr int kArenaOpponents = 8, kArenaRewards = 3, kLadderOpponents = 3;
constexpr std::int32_t kArenaRenewalSeconds = 7200;  // the opponents are renewed every two hours
constexpr int kGemGrades = 5;
constexpr int kFirstGemGoods = 1608;  // grades 1 to 5 are 1608 to 1612
constexpr int kSoulRingGoods = 1602, kWoodGoods = 1618, kDiamondGoods = 1605;

AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}

// An arena element that is empty or a single blank marks a beaten opponent or a claimable reward.
int blankFlag(const std::string& s) {
    return s.empty() || s == " " ? 1 : 0;
}

// A fight reply cut short, or without its win flag, is no defeat: it stores
// nothing, and the completion lets the screen ask for the state again.
bool unreadable(Reply& r, const BattleReplyBlock& b) {
    if (!b.wonRead) r.readError();
    return r.failed() || !b.wonRead;
}

std::string statsText(std::int32_t initiative, std::int32_t armour, std::int32_t dodge, std::int32_t superArmour) {
    return std::to_string(initiative) + "#" + std::to_string(armour) + "#" + std::to_string(dodge) + "#" +
           std::to_string(superArmour);
}

// ---- arena ------------------------------------------------------------------------

void onArenaState(Reply& r, bool claim, int rewardType) {
    auto& in = r.in();
    const std::int32_t win = in.getInt();
    // The screen keeps what it showed; the read error has raised needResend.
    if (r.failed() || win == CNetStreamExport::kIntFail) return;
    const std::int32_t fail = in.getInt();
    const auto JJCPosition = text::split(in.readString(), ",");
    const auto JJCzl = text::split(in.readString(), ",");
    const auto NpcName = text::split(in.readString(), ",");
    in.getInt();  // JJCnext, not used
    const auto NPCRoles = text::split(in.readString(), "=");
    const auto JJCReward = text::split(in.readString(), ",");
    const std::int32_t ScoreNumi = in.getInt();
    const std::int32_t WaitTime = in.getInt();
    in.getInt();  // UserZL, the player's power, not used
    const std::int32_t JJCRefresh = in.getInt();
    if (claim)
        if (auto* a = analytics()) a->jingjiprice(rewardType);

    ArenaSummary s;
    s.secondsToRenewal = text::saturate32(std::int64_t{kArenaRenewalSeconds} - WaitTime);
    s.wins = win;
    s.fights = text::addSat(win, fail);
    for (int k = 0; k < kArenaRewards; ++k)
        s.rewardFlags += (k ? "," : "") + std::to_string(blankFlag(text::at(JJCReward, static_cast<std::size_t>(k))));
    s.medals = ScoreNumi;
    s.refreshAllowance = JJCRefresh;
    for (std::size_t k = 0; k < kArenaOpponents; ++k) {
        ArenaOpponent o;
        o.name = text::at(NpcName, k);
        o.power = text::intAt(JJCzl, k);
        o.beaten = blankFlag(text::at(JJCPosition, k));
        o.templateId = text::intAt(text::split(text::at(NPCRoles, k), ","), 0);
        s.opponents.push_back(std::move(o));
    }
    if (auto* m = model(); m && !r.failed()) m->getJingjiDateBack(s);
    r.complete();
}

// ---- dragon valley ----------------------------------------------------------------

ValleySummary readGuard(CNetStreamExport& in) {
    ValleySummary v;
    v.guardsLeft = in.getInt();  // CombatTime
    std::string NPCRole = in.readString();
    if (!NPCRole.empty()) NPCRole.pop_back();
    v.roleId = text::toInt(NPCRole);
    v.power = in.getInt();           // NPCZL
    v.life = in.getInt();            // NPCLiveMAXNum
    v.initiative = in.getInt();      // NPCXGZ
    v.dodge = in.getInt();           // NPCSBZ
    v.armour = in.getInt();          // NPCHJZ
    v.superArmour = in.getInt();     // NPCBTZ
    v.secondsInCycle = in.getInt();  // MissTime
    v.refreshCost = in.getInt();     // NeedGold
    return v;
}

void onValleyState(Reply& r) {
    const ValleySummary guard = readGuard(r.in());
    if (auto* m = model(); m && !r.failed()) m->getHeilongDateBack(guard);
    r.complete();
}

void onValleyBattle(Reply& r) {
    auto& in = r.in();
    const ValleySummary guard = readGuard(in);
    const BattleReplyBlock b = BattleReplyBlock::read(in, false);
    std::int32_t Soul = 0, wood = 0, gam = 0;
    if (b.IsWin) {
        Soul = in.getInt();
        wood = in.getInt();
        gam = in.getInt();
    }
    if (unreadable(r, b)) {
        r.complete();
        return;
    }
    SocketData* m = model();
    if (m) m->getHeilongDateBack(guard);
    if (auto* a = analytics()) a->heilongbattle(b.IsWin);
    // The opponent is the guard just stored, its id unchanged.
    BattleSummary s = b.summary();
    s.enIds = std::to_string(guard.roleId);
    s.enUnits = statsText(guard.initiative, guard.armour, guard.dodge, guard.superArmour);
    s.enLife = guard.life;
    b.handOver(s);
    // One goods of the win, win or lose: soul rings, else wood, else grade-1 gems.
    int goods = 0;
    std::int32_t count = 0;
    if (Soul != 0)
        goods = kSoulRingGoods, count = Soul;
    else if (wood != 0)
        goods = kWoodGoods, count = wood;
    else if (gam != 0)
        goods = kFirstGemGoods, count = gam;
    GameConst::nowBossGoodsIds = std::to_string(goods);
    GameConst::nowBossGoodsNums = std::to_string(count);
    r.complete();
}

// ---- trial tower ------------------------------------------------------------------

TowerSummary readTower(CNetStreamExport& in) {
    TowerSummary t;
    t.nowCell = in.getInt();     // XLTnext
    t.maxCell = in.getInt();     // XLTMAXnext
    t.guardPower = in.getInt();  // XLTnextZl
    t.refreshes = in.getInt();   // Refresh
    return t;
}

using Gems = std::array<std::int32_t, kGemGrades>;

// Gam1 to Gam5, the gems of grades 1 to 5, then GameCoin, gold, which is not used.
Gems readGems(CNetStreamExport& in) {
    Gems g{};
    for (auto& n : g) n = in.getInt();
    in.getInt();
    return g;
}

// The reward lists: each gem grade won, in grade order.
void gemRewards(const Gems& g) {
    std::string ids, nums;
    for (int k = 0; k < kGemGrades; ++k) {
        const std::int32_t n = g[static_cast<std::size_t>(k)];
        if (n == 0) continue;
        if (!ids.empty()) ids += ",", nums += ",";
        ids += std::to_string(kFirstGemGoods + k);
        nums += std::to_string(n);
    }
    GameConst::nowBossGoodsIds = ids;
    GameConst::nowBossGoodsNums = nums;
}

void onTowerState(Reply& r) {
    const TowerSummary t = readTower(r.in());
    if (auto* m = model(); m && !r.failed()) m->getShilianDateBack(t);
    r.complete();
}

void onTowerOneKey(Reply& r) {
    auto& in = r.in();
    const TowerSummary t = readTower(in);
    if (auto* m = model(); m && !r.failed()) m->getShilianDateBack(t);
    GameConst::nowBossGoodsIds.clear();
    GameConst::nowBossGoodsNums.clear();
    if (in.getBYTE() != 0) gemRewards(readGems(in));
    r.complete();
}

void onTowerBattle(Reply& r, int floor) {
    auto& in = r.in();
    const TowerSummary t = readTower(in);
    const BattleReplyBlock b = BattleReplyBlock::read(in);
    Gems gems{};
    if (b.IsWin) gems = readGems(in);
    if (unreadable(r, b)) {
        r.complete();
        return;
    }
    if (auto* m = model()) m->getShilianDateBack(t);
    if (auto* a = analytics()) a->shiliantabattle(floor, b.IsWin);
    if (b.IsWin) gemRewards(gems);
    // A floor's guard may arrive without the trailing comma: only a comma is dropped.
    BattleSummary s = b.summary();
    std::string guard = b.NPCRole;
    if (!guard.empty() && guard.back() == ',') guard.pop_back();
    s.enIds = text::replaceAll(guard, ",", "#");
    b.handOver(s);
    r.complete();
}

// ---- ladder -----------------------------------------------------------------------

void onLadderState(Reply& r, bool purchase) {
    if (purchase)
        if (auto* a = analytics()) a->tiantibuy();
    auto& in = r.in();
    const auto ttidall = text::split(in.readString(), ",");
    const auto ttzlall = text::split(in.readString(), ",");
    const auto ttRoleall = text::split(in.readString(), ",");
    const auto ttRankall = text::split(in.readString(), ",");
    const auto ttNameall = text::split(in.readString(), ",");
    LadderSummary s;
    for (std::size_t k = 0; k < kLadderOpponents; ++k)
        s.opponents.push_back({text::at(ttidall, k), text::at(ttzlall, k), text::at(ttRoleall, k),
                               text::at(ttRankall, k), text::at(ttNameall, k)});
    s.myRank = in.getInt();          // myRank
    s.challengesLeft = in.getInt();  // myCishu
    s.purchasesLeft = in.getInt();   // TTnextNum
    s.challengerId = in.getInt();    // TTUserid
    // The challenger's name and my former rank are on the wire only after a challenge.
    if (s.challengerId != 0) {
        s.challengerName = in.readString();  // TTUserName
        s.rankBefore = in.getInt();          // TTScore
    }
    if (auto* m = model(); m && !r.failed()) m->getTiantiDateBack(s);
    r.complete();
}

void onLadderBattle(Reply& r, int position) {
    auto& in = r.in();
    const BattleReplyBlock b = BattleReplyBlock::read(in);
    const std::int32_t diamonds = b.IsWin ? in.getInt() : 0;
    if (unreadable(r, b)) {
        r.complete();
        return;
    }
    // After the lists that the opponent card set.
    if (diamonds != 0) {
        GameConst::nowBossGoodsIds += "," + std::to_string(kDiamondGoods);
        GameConst::nowBossGoodsNums += "," + std::to_string(diamonds);
    }
    if (auto* a = analytics()) a->tiantibattle(b.IsWin ? "win" : "lose", position);
    b.handOver();
    r.complete();
}
}  // namespace

void GameSocket::send_Action2012_enter(Done done, bool refresh) {
    Keys keys;
    if (refresh) keys.emplace_back("JJCRefresh", "1");
    // A paid renewal is not sent again after a length error; a plain look is.
    ask(
        2012, std::move(keys), [](Reply& r) { onArenaState(r, false, 0); }, {std::move(done)}, !refresh);
}

void GameSocket::send_Action2012_lingqu(Done done, int rewardType) {
    ask(2012, {{"ScoreNum", std::to_string(rewardType)}}, [rewardType](Reply& r) { onArenaState(r, true, rewardType); },
        {std::move(done)});
}

void GameSocket::send_Action2012_battle(Done done, int opponent, int templateId) {
    ask(2012, {{"JJCNum", std::to_string(opponent + 1)}, {"RoleID", std::to_string(templateId)}},
        [opponent](Reply& r) {
            const BattleReplyBlock b = BattleReplyBlock::read(r.in());
            if (!unreadable(r, b)) {
                if (auto* a = analytics()) a->jingjibattle(b.IsWin, opponent);
                b.handOver();
            }
            r.complete();
        },
        {std::move(done)});
}

void GameSocket::send_Action2013_enter(Done done) {
    ask(2013, {}, onValleyState, {std::move(done)}, true);
}

void GameSocket::send_Action2013_fresh(Done done) {
    ask(2013, {{"Refresh", "1"}}, onValleyState, {std::move(done)});
}

void GameSocket::send_Action2013_battle(Done done) {
    ask(2013, {{"IsBattle", "true"}}, onValleyBattle, {std::move(done)});
}

void GameSocket::send_Action2015_enter(Done done) {
    ask(2015, {}, onTowerState, {std::move(done)}, true);
}

void GameSocket::send_Action2015_fresh(Done done) {
    ask(2015, {{"UserRefresh", "true"}}, onTowerState, {std::move(done)});
}

void GameSocket::send_Action2015_yijian(Done done, int highestFloor) {
    (void)highestFloor;  // the server knows the floor; it is not sent
    ask(2015, {{"OneKey", "true"}}, onTowerOneKey, {std::move(done)});
}

void GameSocket::send_Action2015_battle(Done done, int floor) {
    ask(2015, {{"next", std::to_string(floor)}}, [floor](Reply& r) { onTowerBattle(r, floor); }, {std::move(done)});
}

void GameSocket::send_Action3003_enter(Done done) {
    ask(
        3003, {}, [](Reply& r) { onLadderState(r, false); }, {std::move(done)}, true);
}

void GameSocket::send_Action3003_buy(Done done) {
    ask(3003, {{"TTnextup", "true"}}, [](Reply& r) { onLadderState(r, true); }, {std::move(done)});
}

void GameSocket::send_Action3003_battle(Done done, const std::string& userId, int position) {
    ask(3003, {{"DRid", userId}, {"IsBattle", "true"}}, [position](Reply& r) { onLadderBattle(r, position); },
        {std::move(done)});
}

}  // namespace orl::game
