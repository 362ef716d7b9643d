// The trial tower (2015): floor after floor of guardians, the current and the
// best floor kept; gems and gold for each floor won; a one-key climb back to the
// best floor from VIP level 2; resets to floor 1 for diamonds, a few a day.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "server/features/ModeRules.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kResetCost = 100;
constexpr int kOneKeyVip = 2;
constexpr int kGrades = 5, kFirstGem = 1608;
constexpr std::int64_t kGoldPerFloor = 1000;
constexpr int kRefused = code::kFailed;
constexpr std::array<int, 10> kGuardians = {103, 208, 312, 317, 402, 412, 421, 506, 513, 574};

// now is the floor to fight next. best is the highest value now has reached, one above the highest
// floor won. resets is what remains for the day.
struct TowerState {
    int now = 1, best = 1, resets = 0;
};

// Integer division adds one reset per three levels: levels 0 to 2 have one, level 3 has two, level
// 12 has five.
int resetsPerDay(int vip) {
    return 1 + vip / 3;
}

// The guardian's power grows a little faster than the floors.
std::int64_t guardianPower(int floor) {
    // Floor 1 gives 60 and floor 10 gives 1,343. The lower bound keeps floors below 1 at the value
    // of floor 1.
    return static_cast<std::int64_t>(60 * std::pow(std::max(1, floor), 1.35));
}

using Gems = std::array<std::int32_t, kGrades>;

// One grade-1 gem on every floor; on every fifth floor a better one.
Gems floorGems(int floor) {
    Gems g{};
    g[0] = 1;
    // The better gem comes on top of the grade-1 gem. Floor 5 adds one at index 1, floor 25 at
    // index 2, floor 45 at index 3 and floor 75 at index 4.
    if (floor % 5 == 0) g[floor <= 20 ? 1 : floor <= 40 ? 2 : floor <= 70 ? 3 : 4] += 1;
    return g;
}

// Each path to the tower starts here, since this creates the row on first use and refills the
// resets on a new day. store only updates, so it relies on the row being there.
TowerState current(ActionContext& c) {
    const std::int64_t day = c.clock.nowMs() / kDayMs;
    auto row = c.db.one("SELECT now_floor, best_floor, resets, reset_day FROM tower WHERE account_id = ?",
                        {c.session.account});
    const int daily = resetsPerDay(modes::vipLevel(c));
    if (!row) {
        c.db.run("INSERT INTO tower(account_id, now_floor, best_floor, resets, reset_day) VALUES (?, 1, 1, ?, ?)",
                 {c.session.account, std::int64_t{daily}, day});
        return {1, 1, daily};
    }
    TowerState t{static_cast<int>(row->i(0)), static_cast<int>(row->i(1)), static_cast<int>(row->i(2))};
    // The day's allowance replaces what was left, so unused resets do not add up. A VIP level
    // gained during the day changes it only at the next refill.
    if (row->i(3) != day) {
        t.resets = daily;
        c.db.run("UPDATE tower SET resets = ?, reset_day = ? WHERE account_id = ?",
                 {std::int64_t{t.resets}, day, c.session.account});
    }
    return t;
}

void store(ActionContext& c, const TowerState& t) {
    c.db.run("UPDATE tower SET now_floor = ?, best_floor = ?, resets = ? WHERE account_id = ?",
             {std::int64_t{t.now}, std::int64_t{t.best}, std::int64_t{t.resets}, c.session.account});
}

void writeState(ActionContext& c, const TowerState& t) {
    c.out.i32(t.now).i32(t.best).i32(static_cast<std::int32_t>(role::clampCounter(guardianPower(t.now)))).i32(t.resets);
}

// Credits the gems and gold of the floors and writes them as the reply carries them.
void pay(ActionContext& c, const Gems& gems, std::int64_t gold) {
    // All five counts are written, zeros included, so this part of the reply keeps a fixed length;
    // only counts above zero reach the bag.
    for (int k = 0; k < kGrades; ++k) {
        const std::int32_t n = gems[static_cast<std::size_t>(k)];
        if (n > 0) role::addGoods(c.db, c.session.account, kFirstGem + k, n);
        c.out.i32(n);
    }
    modes::addGold(c, gold);
    c.out.i32(static_cast<std::int32_t>(role::clampCounter(gold)));
}

void fight(ActionContext& c, TowerState t) {
    const int floor = std::atoi(c.request.get("next").c_str());
    // The request must name the floor the player stands on. A repeated request for a floor already
    // won is refused, because now has moved on. Text that is not a number gives 0, which matches
    // no floor.
    if (floor != t.now) {
        c.result = kRefused;
        writeState(c, t);
        return;
    }
    const battle::Side me = modes::playerSide(c);
    const std::int64_t power = guardianPower(floor);
    // The last digit of the floor picks the first guardian, and from floor 10 on the tens pick a
    // second. Floor 23 has 317 and 312; floor 22 has 312 twice.
    std::vector<std::int32_t> guard = {kGuardians[static_cast<std::size_t>(floor) % kGuardians.size()]};
    if (floor >= 10) guard.push_back(kGuardians[static_cast<std::size_t>(floor / 10) % kGuardians.size()]);
    // The stats rise one step every four floors: floor 10 gives 2, 2, 1, 1, and floors below 4
    // give zeros.
    const std::int32_t statScale = floor / 4;
    const battle::Side them =
        modes::skillBook(c.config.tablesDir)
            .side(guard, power, power * modes::kLifePerPower, {statScale, statScale, statScale / 2, statScale / 2});
    const battle::Outcome out = battle::resolve(me, them, modes::fightSeed(c, static_cast<std::uint64_t>(floor)));
    if (out.playerWon) {
        t.now = floor + 1;
        // After a reset the player climbs below best again; those wins leave best and the board
        // score alone.
        if (t.now > t.best) {
            t.best = t.now;
            // The tower board ranks by the highest floor won.
            ranking::setScore(c.db, c.session.account, ranking::kTower, t.best - 1);
        }
        store(c, t);
    }
    // The state goes out after the win is stored, so it already shows the next floor and its
    // guardian's power.
    writeState(c, t);
    battle::writeBlock(c.out, me, them, out);
    // Pays for the floor fought, not the new one: floor 7 gives 7,000 gold. After a defeat the
    // reply ends with the battle block.
    if (out.playerWon) pay(c, floorGems(floor), floor * kGoldPerFloor);
}

// Pays the floors from now up to best - 1 without fights. best itself is not yet won, so it is
// left out and becomes the floor to fight. Climbing from 3 to 6 pays floors 3, 4 and 5: 12,000
// gold, three grade-1 gems and one of the next grade.
void oneKey(ActionContext& c, TowerState t) {
    if (modes::vipLevel(c) < kOneKeyVip || t.now >= t.best) {
        c.result = kRefused;
        writeState(c, t);
        c.out.u8(0);
        return;
    }
    Gems gems{};
    std::int64_t gold = 0;
    for (int f = t.now; f < t.best; ++f) {
        const Gems g = floorGems(f);
        for (std::size_t k = 0; k < gems.size(); ++k) gems[k] += g[k];
        gold += f * kGoldPerFloor;
    }
    t.now = t.best;
    store(c, t);
    writeState(c, t);
    // This byte tells whether the gems and gold follow; the refusal above sends 0 and stops.
    c.out.u8(1);
    pay(c, gems, gold);
}

void tower(ActionContext& c) {
    TowerState t = current(c);
    if (c.request.has("next")) {
        fight(c, t);
        return;
    }
    if (c.request.get("OneKey") == "true") {
        oneKey(c, t);
        return;
    }
    if (c.request.get("UserRefresh") == "true") {
        // The payment stands last, so the diamonds are taken only when a reset is left and the
        // player is above floor 1.
        if (t.resets > 0 && t.now != 1 && modes::payDiamonds(c, kResetCost)) {
            // best is kept, so the one-key climb can pay these floors again after a reset.
            t.now = 1;
            --t.resets;
            store(c, t);
        } else {
            c.result = kRefused;
        }
    }
    writeState(c, t);
}
}  // namespace

void registerTower(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS tower (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "now_floor INTEGER NOT NULL, best_floor INTEGER NOT NULL, resets INTEGER NOT NULL, reset_day INTEGER NOT "
        "NULL)");
    r.add(2015, tower);
    modes::setHint(modes::kTower, [](ActionContext& c) {
        if (modes::maxMap(c) < 17) return 0;
        // The hint is lit when the team's power reaches that of the next guardian. Asking for it
        // goes through current, so it may create the row or refill the resets.
        return role::teamPower(c.db, c.session.account, c.config.tablesDir) >= guardianPower(current(c).now) ? 1 : 0;
    });
}

}  // namespace orl::server
