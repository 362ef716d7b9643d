// The dragon valley (2013): one guard at a time, fought with attempts that come
// back one an hour up to a cap of the VIP level; a re-roll of the guard for
// diamonds; a won fight pays one kind of goods.

#include <algorithm>
#include <array>

#include "server/features/ModeRules.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kRerollCost = 20;
constexpr int kRefused = code::kFailed;
constexpr int kSoulRings = 1602, kWood = 1618, kGems = 1608;
constexpr std::array<int, 9> kGuards = {424, 425, 426, 501, 505, 510, 537, 571, 576};
// The guard's power as a share of the player's, in percent: from a little weaker to stronger.
constexpr int kMinShare = 70, kShareSpan = 45;
constexpr std::int64_t kMinPower = 60;
// Valley points on the valley board for each guard beaten.
constexpr std::int64_t kPointsPerWin = 15;

// The guard is stored with the power and stats it was drawn with, so it does not follow the
// player's later growth. It is replaced only by a paid re-roll.
struct Guard {
    std::int32_t role = 0;
    std::int64_t power = 0;
    battle::TeamStats stats;
};

struct ValleyState {
    std::int32_t attempts = 0;
    std::int64_t regenMs = 0;  // when the last attempt came back
    Guard guard;
};

// The attempt cap of a VIP level.
int attemptCap(int vip) {
    // Above level 10 the cap equals the level itself, so level 11 has 11 attempts.
    if (vip <= 1) return 3;
    if (vip <= 3) return 5;
    if (vip <= 5) return 7;
    if (vip <= 7) return 8;
    if (vip <= 10) return 10;
    return vip;
}

// One seed decides both the guard and its strength: the remainder picks the role, and the bits
// above the lowest eight pick the share. The share runs from 70 to 114 percent and applies to the
// power and the four stats alike.
Guard drawGuard(ActionContext& c, std::uint64_t salt) {
    const std::uint64_t seed = modes::fightSeed(c, salt);
    Guard g;
    g.role = kGuards[seed % kGuards.size()];
    const int share = kMinShare + static_cast<int>((seed >> 8) % kShareSpan);
    // Multiplying before dividing keeps the percentage exact in integers: 5,000 at 80 percent
    // gives 4,000. The lower bound gives a very weak team a guard of 60.
    g.power = std::max(kMinPower, role::teamPower(c.db, c.session.account, c.config.tablesDir) * share / 100);
    const battle::TeamStats mine = modes::teamStats(c.db, c.session.account);
    g.stats = {mine.initiative * share / 100, mine.armour * share / 100, mine.dodge * share / 100,
               mine.superArmour * share / 100};
    return g;
}

// Updates the guard's columns and leaves attempts and time alone. The account's row must already
// exist.
void storeGuard(ActionContext& c, const Guard& g) {
    c.db.run(
        "UPDATE valley SET guard_role = ?, guard_power = ?, initiative = ?, armour = ?, dodge = ?, super_armour = ? "
        "WHERE account_id = ?",
        {std::int64_t{g.role}, g.power, std::int64_t{g.stats.initiative}, std::int64_t{g.stats.armour},
         std::int64_t{g.stats.dodge}, std::int64_t{g.stats.superArmour}, c.session.account});
}

// The state with the attempts that came back since the last look.
ValleyState current(ActionContext& c) {
    const std::int64_t now = c.clock.nowMs();
    const int cap = attemptCap(modes::vipLevel(c));
    auto row = c.db.one(
        "SELECT attempts, regen_ms, guard_role, guard_power, initiative, armour, dodge, super_armour FROM valley "
        "WHERE account_id = ?",
        {c.session.account});
    if (!row) {
        // The row is inserted first because storeGuard only updates. The guard's columns hold
        // their defaults until then.
        c.db.run("INSERT INTO valley(account_id, attempts, regen_ms) VALUES (?, ?, ?)",
                 {c.session.account, std::int64_t{cap}, now});
        storeGuard(c, drawGuard(c, 1));
        // The second call finds the new row, so the recursion ends there.
        return current(c);
    }
    ValleyState v;
    v.attempts = static_cast<std::int32_t>(row->i(0));
    v.regenMs = row->i(1);
    v.guard = {static_cast<std::int32_t>(row->i(2)),
               row->i(3),
               {static_cast<std::int32_t>(row->i(4)), static_cast<std::int32_t>(row->i(5)),
                static_cast<std::int32_t>(row->i(6)), static_cast<std::int32_t>(row->i(7))}};
    // Attempts above the cap are kept and not cut down to it.
    if (v.attempts >= cap) {
        // A full valley counts the hour from now on.
        v.regenMs = now;
    } else {
        // Whole hours are turned into attempts, and a clock that went backwards counts as no time.
        const std::int64_t back = std::max<std::int64_t>(0, now - v.regenMs) / kHourMs;
        v.attempts = static_cast<std::int32_t>(std::min<std::int64_t>(cap, v.attempts + back));
        // Moving the time by whole hours keeps the part of an hour already waited. With 1 attempt,
        // a cap of 5 and 2.5 hours gone, attempts become 3 and half an hour stays counted.
        // Reaching the cap drops the rest.
        v.regenMs = v.attempts >= cap ? now : v.regenMs + back * kHourMs;
    }
    c.db.run("UPDATE valley SET attempts = ?, regen_ms = ? WHERE account_id = ?",
             {std::int64_t{v.attempts}, v.regenMs, c.session.account});
    return v;
}

// The order is that of the reply, not of the struct: dodge goes before armour. The time sent is
// the seconds since regenMs, not the seconds still to wait.
void writeState(ActionContext& c, const ValleyState& v) {
    const Guard& g = v.guard;
    c.out.i32(v.attempts)
        .text(std::to_string(g.role) + ",")
        .i32(static_cast<std::int32_t>(role::clampCounter(g.power)))
        .i32(static_cast<std::int32_t>(role::clampCounter(g.power * modes::kLifePerPower)))
        .i32(g.stats.initiative)
        .i32(g.stats.dodge)
        .i32(g.stats.armour)
        .i32(g.stats.superArmour)
        .i32(static_cast<std::int32_t>((c.clock.nowMs() - v.regenMs) / 1000))
        .i32(static_cast<std::int32_t>(kRerollCost));
}

void fight(ActionContext& c, ValleyState v) {
    if (v.attempts <= 0) {
        c.result = kRefused;
        return;
    }
    // The first attempt taken from a full valley starts the hour.
    if (v.attempts >= attemptCap(modes::vipLevel(c))) v.regenMs = c.clock.nowMs();
    // The attempt is taken and stored before the fight is resolved, so a defeat costs one too.
    --v.attempts;
    c.db.run("UPDATE valley SET attempts = ?, regen_ms = ? WHERE account_id = ?",
             {std::int64_t{v.attempts}, v.regenMs, c.session.account});
    writeState(c, v);
    const battle::Side me = modes::playerSide(c);
    const battle::Side guard =
        modes::skillBook(c.config.tablesDir)
            .side({v.guard.role}, v.guard.power, v.guard.power * modes::kLifePerPower, v.guard.stats);
    // The same seed decides the fight and, through its higher bits, the kind of goods below.
    const std::uint64_t seed = modes::fightSeed(c, 7);
    const battle::Outcome out = battle::resolve(me, guard, seed);
    battle::writeBlock(c.out, me, guard, out, false);
    // After a defeat the reply ends with the battle block, without the three goods counts.
    if (!out.playerWon) return;
    ranking::addScore(c.db, c.session.account, ranking::kValley, kPointsPerWin);
    // One kind of goods, chosen by the fight's seed.
    std::int32_t soul = 0, wood = 0, gems = 0;
    // The amount grows with the guard's power. A power of 3,000 gives scale 6: 6 of 1602, or 600
    // of 1618, or 1 + 6 / 2 = 4 of 1608. A guard below 500 still counts as 1, and each kind has
    // its own upper limit.
    const std::int64_t scale = std::max<std::int64_t>(1, v.guard.power / 500);
    switch ((seed >> 16) % 3) {
        case 0:
            soul = static_cast<std::int32_t>(std::min<std::int64_t>(99, scale));
            role::addGoods(c.db, c.session.account, kSoulRings, soul);
            break;
        case 1:
            wood = static_cast<std::int32_t>(std::min<std::int64_t>(9999, 100 * scale));
            role::addGoods(c.db, c.session.account, kWood, wood);
            break;
        default:
            gems = static_cast<std::int32_t>(std::min<std::int64_t>(20, 1 + scale / 2));
            role::addGoods(c.db, c.session.account, kGems, gems);
            break;
    }
    // All three counts are written, and the two kinds not won are 0.
    c.out.i32(soul).i32(wood).i32(gems);
}

void valley(ActionContext& c) {
    // Attempts that came back are credited first, so a player who had none left can fight as soon
    // as the hour is over.
    ValleyState v = current(c);
    if (c.request.get("IsBattle") == "true") {
        fight(c, v);
        return;
    }
    if (c.request.get("Refresh") == "1") {
        if (modes::payDiamonds(c, kRerollCost)) {
            // The number of the outgoing guard goes into the salt, so the draw depends on which
            // guard is being replaced.
            storeGuard(c, drawGuard(c, static_cast<std::uint64_t>(v.guard.role) + 11));
            // Read again because v still holds the old guard, which the reply would otherwise
            // show.
            v = current(c);
        } else {
            c.result = kRefused;
        }
    }
    writeState(c, v);
}
}  // namespace

void registerValley(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS valley (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "attempts INTEGER NOT NULL, regen_ms INTEGER NOT NULL, guard_role INTEGER NOT NULL DEFAULT 424, "
        "guard_power INTEGER NOT NULL DEFAULT 100, initiative INTEGER NOT NULL DEFAULT 0, "
        "armour INTEGER NOT NULL DEFAULT 0, dodge INTEGER NOT NULL DEFAULT 0, super_armour INTEGER NOT NULL DEFAULT "
        "0)");
    r.add(2013, valley);
    modes::setHint(modes::kValley, [](ActionContext& c) {
        if (modes::maxMap(c) < 15) return 0;
        // Asking for the hint also stores the attempts that came back, and creates the row on
        // first use.
        return current(c).attempts > 0 ? 1 : 0;
    });
}

}  // namespace orl::server
