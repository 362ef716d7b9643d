/*
 * Works out what a role earns and holds, and keeps the role, partner and bag tables in step with
 * it. creditIncome turns elapsed time into gold, which goes through changeWallet, and into
 * experience on the deployed partners; that experience lies unspent until levelUpDeployed runs
 * gainLevels over it. A partner with a slot of zero or more is deployed, one with -1 rests, and
 * the team queries select on that. Nothing here opens a transaction, so a caller whose writes must
 * stand or fall together has to hold one.
 */
#include "server/features/Roles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "server/core/Db.h"
#include "server/features/Growth.h"
#include "server/features/Workshop.h"

namespace orl::server::role {

namespace {
constexpr double kGoldGrowth = 1.06;
constexpr double kExpGrowth = 1.055;
}  // namespace

// The same growth as the map files' goldgive and expgive, which the client shows.
std::int64_t goldPerSecond(int map) {
    // The cast drops the fraction: map 1 gives 2 + 3 = 5, map 10 gives 2 + 5 (from 5.07) = 7. Maps
    // below 1 count as map 1.
    return 2 + static_cast<std::int64_t>(3 * std::pow(kGoldGrowth, std::max(map, 1) - 1));
}
std::int64_t expPerSecond(int map) {
    return 1 + static_cast<std::int64_t>(2 * std::pow(kExpGrowth, std::max(map, 1) - 1));
}

std::int64_t clampCounter(std::int64_t v) {
    return std::clamp<std::int64_t>(v, 0, kMaxCounter);
}

namespace {
struct CapStep {
    int fromMap, cap;
};
// Must stay sorted from the highest map down, because deployCap takes the first row that fits.
constexpr CapStep kDeployCaps[] = {{56, 35}, {52, 34}, {48, 32}, {45, 30}, {41, 28}, {37, 25}, {34, 23}, {31, 20},
                                   {27, 18}, {22, 15}, {18, 13}, {13, 10}, {8, 7},   {4, 4},   {2, 2}};
}  // namespace

int deployCap(int maxMap) {
    // Map 50 fails 56 and 52, then fits 48 and gives 32; map 1 fits no row and falls through to 1.
    for (const auto& step : kDeployCaps)
        if (maxMap >= step.fromMap) return step.cap;
    return 1;
}

std::int64_t levelExp(int level) {
    return 100LL * std::max(level, 1);
}

// Each level is paid for at its own price before the next is tested. Below the cap, level 3 with
// 750 experience pays 300, then 400, and ends at level 5 with 50 left, short of the 500 needed
// next.
void gainLevels(int& level, std::int64_t& exp) {
    while (level < growth::kMaxLevel && exp >= levelExp(level)) exp -= levelExp(level++);
    if (level >= growth::kMaxLevel) exp = std::min(exp, levelExp(level));
}

// The outer join keeps partners that have no growth row; they count with breach and equipment 0.
// The clamp comes after the whole sum, so no single partner's power is cut.
std::int64_t teamPower(Db& db, std::int64_t account, const std::string& tablesDir) {
    std::int64_t sum = workshop::gearBonus(db, account).power;
    for (const Row& r : db.query("SELECT p.template, p.level, COALESCE(g.breach, 0), COALESCE(g.equipment, 0) "
                                 "FROM partner p LEFT JOIN partner_growth g ON g.partner_id = p.id "
                                 "WHERE p.account_id = ? AND p.slot >= 0",
                                 {account}))
        sum += growth::partnerPower(tablesDir, static_cast<int>(r.i(0)), static_cast<int>(r.i(1)),
                                    static_cast<int>(r.i(2)), static_cast<int>(r.i(3)));
    return clampCounter(sum);
}

// A missing row and a row with count 0 both read as 0.
std::int64_t bagCount(Db& db, std::int64_t account, int goodsId) {
    auto row = db.one("SELECT count FROM bag WHERE account_id = ? AND goods_id = ?", {account, std::int64_t{goodsId}});
    return row ? row->i(0) : 0;
}

bool addGoods(Db& db, std::int64_t account, int goodsId, std::int64_t count) {
    const std::int64_t now = bagCount(db, account, goodsId);
    // Refuses before writing, so a failed take leaves the bag as it was. Taking the last piece
    // keeps the row at 0, which is why counts of the kinds held must ask for count > 0.
    if (now + count < 0) return false;
    db.run(
        "INSERT INTO bag(account_id, goods_id, count) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id, goods_id) DO UPDATE SET count = excluded.count",
        {account, std::int64_t{goodsId}, std::min(now + count, kMaxCounter)});
    return true;
}

std::vector<int> deployedTemplates(Db& db, std::int64_t account) {
    std::vector<int> out;
    for (const Row& r :
         db.query("SELECT template FROM partner WHERE account_id = ? AND slot >= 0 ORDER BY slot, id", {account}))
        out.push_back(static_cast<int>(r.i(0)));
    return out;
}

std::int64_t addPartner(Db& db, std::int64_t account, int templateId, int level, int slot) {
    // The highest id is taken over the partners of all accounts. In an empty table COALESCE
    // supplies kFirstPartnerId, so the first partner gets 4294967297.
    auto row = db.one("SELECT COALESCE(MAX(id), ?) + 1 FROM partner", {kFirstPartnerId});
    const std::int64_t id = row ? row->i(0) : kFirstPartnerId + 1;
    db.run("INSERT INTO partner(id, account_id, template, level, slot) VALUES (?, ?, ?, ?, ?)",
           {id, account, std::int64_t{templateId}, std::int64_t{level}, std::int64_t{slot}});
    return id;
}

Income creditIncome(Db& db, std::int64_t account, std::int64_t nowMs) {
    Income got;
    auto row = db.one("SELECT map, income_ms FROM role WHERE account_id = ?", {account});
    if (!row) return got;
    const int map = static_cast<int>(row->i(0));
    // A clock that went backwards gives 0 instead of negative income, and time beyond twelve hours
    // is not paid.
    got.elapsedMs = std::clamp<std::int64_t>(nowMs - row->i(1), 0, kMaxOfflineMs);
    const std::int64_t seconds = got.elapsedMs / 1000;
    got.gold = goldPerSecond(map) * seconds;
    got.exp = expPerSecond(map) * seconds;
    // Only whole seconds are counted; the rest waits for the next time.
    changeWallet(db, account, {.gold = got.gold});
    // With the stamp at 10000 and now at 12700, two seconds are paid and the stamp moves to 12000,
    // keeping 700 ms. The max holds the old stamp when the clock went backwards; otherwise the
    // same time would be paid twice. After a capped absence the stamp moves to now, so the excess
    // is dropped.
    db.run("UPDATE role SET income_ms = ? WHERE account_id = ?",
           {std::max(nowMs - (got.elapsedMs % 1000), row->i(1)), account});
    // Each deployed partner gets the full amount; it is not shared out among them.
    db.run("UPDATE partner SET exp = MIN(exp + ?, ?) WHERE account_id = ? AND slot >= 0",
           {got.exp, kMaxCounter, account});
    return got;
}

void changeWallet(Db& db, std::int64_t account, Wallet change) {
    std::string set;
    std::vector<DbValue> args;
    // Adds one column to the SET list and its arguments in the same order as the placeholders. A
    // gain of 500 gold gives "gold = MIN(gold + ?, ?)" with 500 and kMaxCounter; a cost binds one
    // negative number. The account must therefore be appended last, for the WHERE.
    const auto term = [&](const char* column, std::optional<std::int64_t> delta) {
        if (!delta) return;
        const std::string col = column;
        const bool gain = *delta >= 0;
        set += (set.empty() ? "" : ", ") + col + (gain ? " = MIN(" + col + " + ?, ?)" : " = " + col + " + ?");
        args.emplace_back(*delta);
        if (gain) args.emplace_back(kMaxCounter);
    };
    term("gold", change.gold);
    term("diamonds", change.diamonds);
    if (set.empty()) return;
    args.emplace_back(account);
    db.run("UPDATE role SET " + set + " WHERE account_id = ?", args);
}

ActionRule withIncome(ActionRule rule) {
    return [rule = std::move(rule)](ActionContext& c) {
        creditIncome(c.db, c.session.account, c.clock.nowMs());
        rule(c);
    };
}

LevelUp levelUpDeployed(Db& db, std::int64_t account) {
    LevelUp first;
    const auto rows = db.query(
        "SELECT id, template, level, exp FROM partner WHERE account_id = ? AND slot >= 0 ORDER BY slot", {account});
    for (const auto& p : rows) {
        int level = static_cast<int>(p.i(2));
        std::int64_t exp = p.i(3);
        const int before = level;
        gainLevels(level, exp);
        // At the level cap the experience can be trimmed while the level stays, so both are
        // compared before the write is skipped.
        if (level == before && exp == p.i(3)) continue;
        db.run("UPDATE partner SET level = ?, exp = ? WHERE id = ?", {std::int64_t{level}, exp, p.i(0)});
        // A templateId of 0 means that none has risen yet; rows come in slot order, so the lowest
        // slot that rose is kept.
        if (level != before && first.templateId == 0) first = {static_cast<std::int32_t>(p.i(1)), level};
    }
    return first;
}

}  // namespace orl::server::role
