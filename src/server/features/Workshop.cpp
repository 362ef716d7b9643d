// The gem workshop (2030): five gems and gold make one of the next grade; team
// equipment (2031): five team-wide stats levelled with gold and gems.

#include <algorithm>
#include <array>

#include "server/core/Actions.h"
#include "server/features/Roles.h"
#include "server/features/Workshop.h"

namespace orl::server {

namespace {
// A gem of grade g has the goods id kFirstGem + g - 1, so grade 1 is 1608 and grade 5 is 1612.
constexpr int kFirstGem = 1608, kGrades = 5;
constexpr int kGemsShort = 3051, kGoldShort = 3052;
constexpr int kGemsPerCraft = 5;
constexpr int kGearTop = 2031, kGearUpgraded = 2032, kGearShort = 2033;
constexpr int kStats = 5, kMaxLevel = 50;
// kOptions, kColumns and kBonusPerLevel share one index: the option at k is stored in column k and
// grows by step k. They must be reordered together, along with the SELECT lists that name the
// columns.
constexpr std::array<const char*, kStats> kOptions = {"ZL", "XG", "HJ", "SB", "BT"};
constexpr std::array<const char*, kStats> kColumns = {"zl", "xg", "hj", "sb", "bt"};
// What one level adds to each stat: power, initiative, armour, dodge, super armour.
constexpr std::array<int, kStats> kBonusPerLevel = {120, 3, 4, 2, 2};

// Grades count from 1 here, while Cost::gems is indexed from 0.
std::int64_t gems(ActionContext& c, int grade) {
    return role::bagCount(c.db, c.session.account, kFirstGem + grade - 1);
}

// An account without a role row counts as having no gold, so price checks refuse it.
std::int64_t gold(ActionContext& c) {
    auto r = c.db.one("SELECT gold FROM role WHERE account_id = ?", {c.session.account});
    return r ? r->i(0) : 0;
}

// The price is 100 times ten for each grade used up: turning grade 1 into grade 2 costs 1,000
// gold, grade 4 into grade 5 costs 1,000,000.
std::int64_t craftPrice(int lowerGrade) {
    std::int64_t p = 100;
    for (int k = 0; k < lowerGrade; ++k) p *= 10;
    return p;
}

// Without GamLevel this only reports the counts; with it, it crafts first and then reports.
void craft(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::string letter = c.request.get("GamLevel");
    const bool crafting = !letter.empty();
    if (crafting) {
        // The letter names the grade to make, and the result is the grade used up: 'C' gives 2, so
        // grade 2 gems become a grade 3 one. 'A' has nothing below it and ends as 0, like longer
        // or unknown text.
        const int lower = letter.size() == 1 && letter[0] >= 'B' && letter[0] <= 'E' ? letter[0] - 'A' : 0;
        if (lower == 0) {
            c.result = code::kFailed;
            return;
        }
        // Both checks come before the first change, so a refusal leaves the bag and the wallet as
        // they were.
        if (gems(c, lower) < kGemsPerCraft) {
            c.result = kGemsShort;
            return;
        }
        if (gold(c) < craftPrice(lower)) {
            c.result = kGoldShort;
            return;
        }
        // With lower = 2, goods 1609 lose five and goods 1610 gain one.
        role::addGoods(c.db, acc, kFirstGem + lower - 1, -kGemsPerCraft);
        role::addGoods(c.db, acc, kFirstGem + lower, 1);
        role::changeWallet(c.db, acc, {.gold = -craftPrice(lower)});
    }
    // Counts and gold are read again after the changes, so the reply shows what is left.
    for (int g = 1; g <= kGrades; ++g) c.out.i32(static_cast<std::int32_t>(gems(c, g)));
    c.out.i32(static_cast<std::int32_t>(role::clampCounter(gold(c))));
    // This last byte is present only after a craft; a plain query ends with the gold.
    if (crafting) c.out.u8(1);
}

// ---- team equipment -----------------------------------------------------------------

struct Gear {
    std::array<int, kStats> level{};
};

// The insert does nothing when the row exists, so the SELECT below finds one and its result is
// used without a check.
Gear gear(ActionContext& c) {
    c.db.run("INSERT OR IGNORE INTO team_gear(account_id) VALUES (?)", {c.session.account});
    auto r = c.db.one("SELECT zl, xg, hj, sb, bt FROM team_gear WHERE account_id = ?", {c.session.account});
    Gear g;
    for (std::size_t k = 0; k < kStats; ++k) g.level[k] = static_cast<int>(r->i(k));
    return g;
}

// The cost of the level after this one: gold, and gems of one grade (a higher
// grade every ten levels), never more than ten gems.
struct Cost {
    std::int64_t gold = 0;
    std::array<int, kGrades> gems{};
};
// Level 0 costs 1,000 gold and one grade 1 gem; level 23 costs 24,000 gold and four grade 3 gems;
// level 49 costs 50,000 gold and ten grade 5 gems. At kMaxLevel the cost is all zero.
Cost nextCost(int level) {
    Cost c;
    if (level >= kMaxLevel) return c;
    c.gold = 1000LL * (level + 1);
    const int grade = std::min(level / 10, kGrades - 1);
    c.gems[static_cast<std::size_t>(grade)] = 1 + level % 10;
    return c;
}

// Used both for a query and after an upgrade, so g must already hold the new level. The chosen
// stat decides the later part: its bonus now, its bonus after the next level, and that level's
// cost.
void gearReply(ActionContext& c, const Gear& g, std::size_t stat) {
    const std::int64_t acc = c.session.account;
    auto money = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    const auto bonus = [&](std::size_t k, int level) { return kBonusPerLevel[k] * level; };
    c.out.i32(static_cast<std::int32_t>(money ? role::clampCounter(money->i(0)) : 0))
        .i32(static_cast<std::int32_t>(money ? role::clampCounter(money->i(1)) : 0))
        .i32(static_cast<std::int32_t>(role::teamPower(c.db, acc, c.config.tablesDir)));
    // Starts at 1: the power stat's own bonus is not part of this run.
    for (std::size_t k = 1; k < kStats; ++k) c.out.i32(bonus(k, g.level[k]));
    for (int grade = 1; grade <= kGrades; ++grade) c.out.i32(static_cast<std::int32_t>(gems(c, grade)));
    for (int lv : g.level) c.out.i32(lv);
    const int level = g.level[stat];
    // At level 50 the next level stays 50, so both bonuses are equal and the cost that follows is
    // zero.
    const int next = std::min(level + 1, kMaxLevel);
    c.out.i32(bonus(stat, level)).i32(bonus(stat, next)).i32(next);
    const Cost cost = nextCost(level);
    for (int n : cost.gems) c.out.i32(n);
    c.out.i32(static_cast<std::int32_t>(cost.gold));
    for (int k = 0; k < kStats; ++k) c.out.i32(kMaxLevel);
}

void teamGear(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::string option = c.request.get("options");
    // The index found here picks the level, the bonus step and the column, so an option outside
    // the list ends the request before any row is touched.
    const auto it = std::find_if(kOptions.begin(), kOptions.end(), [&](const char* o) { return option == o; });
    if (it == kOptions.end()) {
        c.result = code::kFailed;
        return;
    }
    const auto stat = static_cast<std::size_t>(it - kOptions.begin());
    Gear g = gear(c);
    if (c.request.get("Upgrade") == "true") {
        const int level = g.level[stat];
        // This must come before pricing: nextCost gives zero at the top, which would let a free
        // upgrade pass the check below.
        if (level >= kMaxLevel) {
            c.result = kGearTop;
            return;
        }
        const Cost cost = nextCost(level);
        // Gold and all five grades must suffice before anything is taken; the four grades the
        // level does not use need zero and pass.
        bool enough = gold(c) >= cost.gold;
        for (int k = 0; k < kGrades; ++k) enough = enough && gems(c, k + 1) >= cost.gems[static_cast<std::size_t>(k)];
        if (!enough) {
            c.result = kGearShort;
            return;
        }
        role::changeWallet(c.db, acc, {.gold = -cost.gold});
        for (int k = 0; k < kGrades; ++k)
            role::addGoods(c.db, acc, kFirstGem + k, -cost.gems[static_cast<std::size_t>(k)]);
        g.level[stat] = level + 1;
        // A column name cannot be bound as a parameter, so it is joined into the text from the
        // fixed kColumns table.
        c.db.run(std::string("UPDATE team_gear SET ") + kColumns[stat] + " = ? WHERE account_id = ?",
                 {std::int64_t{g.level[stat]}, acc});
        // Success has its own result code and is still followed by the full reply, while the
        // refusals above return without one.
        c.result = kGearUpgraded;
    }
    gearReply(c, g, stat);
}
}  // namespace

// Unlike gear(), this only reads: an account without a row gets zeros and no row is made for it.
workshop::GearBonus workshop::gearBonus(Db& db, std::int64_t account) {
    GearBonus b;
    auto r = db.one("SELECT zl, xg, hj, sb, bt FROM team_gear WHERE account_id = ?", {account});
    if (!r) return b;
    const auto at = [&](std::size_t k) { return static_cast<std::int32_t>(kBonusPerLevel[k] * r->i(k)); };
    // Power is kept in 64 bits and skips the narrowing in at(); at level 50 it is 120 * 50 =
    // 6,000.
    b.power = kBonusPerLevel[0] * r->i(0);
    b.initiative = at(1), b.armour = at(2), b.dodge = at(3), b.superArmour = at(4);
    return b;
}

void registerWorkshop(ActionRegistry& r) {
    // gear() relies on this table: the primary key makes its repeated insert harmless, and the
    // defaults start the stats at level 0.
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS team_gear (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "zl INTEGER NOT NULL DEFAULT 0, xg INTEGER NOT NULL DEFAULT 0, hj INTEGER NOT NULL DEFAULT 0, "
        "sb INTEGER NOT NULL DEFAULT 0, bt INTEGER NOT NULL DEFAULT 0)");
    r.add(2030, role::withIncome(craft));
    r.add(2031, role::withIncome(teamGear));
}

}  // namespace orl::server
