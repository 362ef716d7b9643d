// The school swipe game (3051): free gloves refilled each day, steel gloves won
// by knock-outs, the figure's health, and an award on every hit, larger on the
// hit that knocks the figure out, which stands up again at full health.

#include <array>

#include "server/features/Catalog.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr std::int64_t kDayMs = 86'400'000;
constexpr int kFreeGloves = 20;
constexpr int kFullHealth = 100;
constexpr int kFreeHit = 1, kSteelHit = 3;
constexpr int kSteelPerKnockOut = 3;
constexpr int kNoSteel = 3051, kBagFull = 3052;
using catalog::kDiamonds;
using catalog::kGold;

// Goods 0 means no award, which the reply shows as two empty texts.
struct Award {
    int goods;
    int count;
};
// Hit awards in turn; the knock-out's is its own.
constexpr std::array<Award, 6> kHitAwards = {
    {{kGold, 500}, {kDiamonds, 2}, {1210, 1}, {kGold, 800}, {1608, 1}, {kDiamonds, 5}}};
constexpr Award kKnockOut = {kDiamonds, 50};

// The defaults match the row that current inserts for a new account, so it can return a plain
// SchoolState without reading the row back.
struct SchoolState {
    int free = kFreeGloves, steel = 0, health = kFullHealth, hits = 0;
};

// Loads the player's state, creating the row on first use and refilling the free gloves when the
// stored day differs from today. Days are counted from the Unix epoch, so they turn at midnight
// UTC.
SchoolState current(ActionContext& c) {
    const std::int64_t day = c.clock.nowMs() / kDayMs;
    auto row = c.db.one("SELECT free_gloves, steel_gloves, health, hits, day FROM school WHERE account_id = ?",
                        {c.session.account});
    if (!row) {
        c.db.run(
            "INSERT INTO school(account_id, free_gloves, steel_gloves, health, hits, day) VALUES (?, ?, 0, ?, 0, ?)",
            {c.session.account, std::int64_t{kFreeGloves}, std::int64_t{kFullHealth}, day});
        return {};
    }
    SchoolState s{static_cast<int>(row->i(0)), static_cast<int>(row->i(1)), static_cast<int>(row->i(2)),
                  static_cast<int>(row->i(3))};
    if (row->i(4) != day) {
        // Set, not added: unused free gloves do not pile up. Steel gloves, health and hits carry
        // over from day to day.
        s.free = kFreeGloves;
        c.db.run("UPDATE school SET free_gloves = ?, day = ? WHERE account_id = ?",
                 {std::int64_t{s.free}, day, c.session.account});
    }
    return s;
}

void grant(ActionContext& c, const Award& a) {
    if (a.goods == kDiamonds)
        modes::addDiamonds(c, a.count);
    else if (a.goods == kGold)
        modes::addGold(c, a.count);
    else
        role::addGoods(c.db, c.session.account, a.goods, a.count);
}

// Kind "1" spends a free glove and "2" a steel one; any other value only reports the state. Both
// refusals return before a glove is spent or the reply is written.
void school(ActionContext& c) {
    SchoolState s = current(c);
    const std::string kind = c.request.get("IsLottery");
    Award award{0, 0};
    if (kind == "1" || kind == "2") {
        const bool steel = kind == "2";
        if (steel ? s.steel <= 0 : s.free <= 0) {
            c.result = steel ? kNoSteel : code::kFailed;
            return;
        }
        // Counts kinds, not pieces, and comes before the award is chosen: with 200 kinds held,
        // even a hit that would pay gold is refused.
        auto kinds = c.db.one("SELECT COUNT(*) FROM bag WHERE account_id = ? AND count > 0", {c.session.account});
        if (kinds && kinds->i(0) >= role::kBagCapacity) {
            c.result = kBagFull;
            return;
        }
        (steel ? s.steel : s.free) -= 1;
        s.health -= steel ? kSteelHit : kFreeHit;
        // A steel hit at health 2 leaves -1, which also counts as a knock-out; the overshoot is
        // dropped and health returns to 100. From full health it takes 100 free hits or 34 steel
        // ones.
        if (s.health <= 0) {
            award = kKnockOut;
            s.health = kFullHealth;
            s.steel += kSteelPerKnockOut;
        } else {
            // Uses the hit count before it is raised: hits 0 gives the first award, hits 7 gives
            // index 1, two diamonds. A knock-out raises the count too, so the award whose turn it
            // was is passed over.
            award = kHitAwards[static_cast<std::size_t>(s.hits) % kHitAwards.size()];
        }
        ++s.hits;
        grant(c, award);
        // The day is left out because current has already stored it.
        c.db.run("UPDATE school SET free_gloves = ?, steel_gloves = ?, health = ?, hits = ? WHERE account_id = ?",
                 {std::int64_t{s.free}, std::int64_t{s.steel}, std::int64_t{s.health}, std::int64_t{s.hits},
                  c.session.account});
    }
    // After a knock-out the health sent is already the refilled 100.
    c.out.i32(s.free)
        .i32(s.steel)
        .text(award.goods ? std::to_string(award.goods) : "")
        .text(award.goods ? std::to_string(award.count) : "")
        .i32(s.health);
}
}  // namespace

void registerSchool(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS school (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "free_gloves INTEGER NOT NULL, steel_gloves INTEGER NOT NULL, health INTEGER NOT NULL, "
        "hits INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL)");
    r.add(3051, school);
    modes::setHint(modes::kSchool, [](ActionContext& c) {
        // Tested first, so that asking for the hint creates no school row for a player below map
        // 9. Past that, the hint itself may do the day's refill through current.
        if (modes::maxMap(c) < 9) return 0;
        return current(c).free > 0 ? 1 : 0;
    });
}

}  // namespace orl::server
