/*
 * Turns pairs of id and count texts into goods, hands them out, and keeps VIP levels, login days
 * and the role's marks. Goods pass from goodsOf, which drops bad pairs, to grant, which sends each
 * to the wallet, the partners or the bag. grant does not look at the bag's room, so bagFullFor has
 * to be asked before it. roleSeen runs the steps for a returning player and ends with
 * refreshMarks, which stores the marks on the role row.
 */
#include "server/features/Services.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "server/core/Db.h"
#include "server/features/Roles.h"

namespace orl::server::services {

namespace {
constexpr int kLastTemplateId = 999;
// Experience from one level to the next, by level; the top level has none.
constexpr std::array<std::int64_t, kTopVip> kVipGoals{10,   100,   300,   500,   1000,  2000,  3000,  5000,
                                                      7000, 10000, 15000, 20000, 40000, 80000, 150000};

std::vector<std::string> split(const std::string& s, char sep) {
    // Starts with one empty part, so an empty text gives one empty part, not none, and "5,,7"
    // gives three.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    // An empty out marks the first part; this holds because the callers pass numbers, which are
    // never empty texts.
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}
}  // namespace

std::string Goods::idsText() const {
    std::vector<std::string> parts;
    for (int id : ids) parts.push_back(std::to_string(id));
    return joined(parts);
}

std::string Goods::countsText() const {
    std::vector<std::string> parts;
    for (auto n : counts) parts.push_back(std::to_string(n));
    return joined(parts);
}

Goods goodsOf(const std::string& ids, const std::string& counts) {
    Goods g;
    const auto a = split(ids, ',');
    const auto b = split(counts, ',');
    // "1605,1606" with "100" gives only 1605. Text that is not a number reads as 0 and its pair is
    // dropped. Both lists grow together, which grant relies on when it indexes them side by side.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int id = std::atoi(a[i].c_str());
        const std::int64_t n = std::atoll(b[i].c_str());
        if (id <= 0 || n <= 0) continue;
        g.ids.push_back(id);
        g.counts.push_back(n);
    }
    return g;
}

void grant(Db& db, std::int64_t account, const Goods& goods) {
    for (std::size_t i = 0; i < goods.ids.size(); ++i) {
        const int id = goods.ids[i];
        const std::int64_t n = goods.counts[i];
        // The two currencies are matched before the id range is tested. Other ids up to
        // kLastTemplateId are partner templates: each piece becomes its own partner at level 1,
        // resting in slot -1.
        if (id == kDiamonds)
            role::changeWallet(db, account, {.diamonds = n});
        else if (id == kGold)
            role::changeWallet(db, account, {.gold = n});
        else if (id <= kLastTemplateId)
            for (std::int64_t k = 0; k < n; ++k) role::addPartner(db, account, id, 1, -1);
        else
            role::addGoods(db, account, id, n);
    }
}

bool bagFullFor(Db& db, std::int64_t account, const Goods& goods) {
    // A set, so that a kind listed twice takes one place. Currencies and partners take none.
    std::set<int> fresh;
    for (int id : goods.ids)
        if (id != kDiamonds && id != kGold && id > kLastTemplateId && role::bagCount(db, account, id) == 0)
            fresh.insert(id);
    // Goods of kinds already held fit even into a full bag.
    if (fresh.empty()) return false;
    auto kinds = db.one("SELECT COUNT(*) FROM bag WHERE account_id = ? AND count > 0", {account});
    // With 199 kinds held, one new kind makes 200 and fits; two make 201 and do not.
    return kinds && kinds->i(0) + static_cast<std::int64_t>(fresh.size()) > role::kBagCapacity;
}

// Whole days since the Unix epoch, in UTC: 86399999 ms is still day 0, 86400000 is day 1.
std::int64_t dayOf(std::int64_t nowMs) {
    return nowMs / 1000 / kSecondsPerDay;
}

std::int64_t vipGoal(int level) {
    if (level < 0 || level >= kTopVip) return 0;
    return kVipGoals[static_cast<std::size_t>(level)];
}

// The goals are compared with the total and not subtracted from it: 300 meets 10, 100 and 300 and
// gives level 3. Testing the level first keeps the index inside the table.
int vipLevelOf(std::int64_t exp) {
    int level = 0;
    while (level < kTopVip && exp >= kVipGoals[static_cast<std::size_t>(level)]) ++level;
    return level;
}

void roleSeen(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir) {
    deliverWelcomeMail(db, account, nowMs);
    db.run("INSERT OR IGNORE INTO login_day(account_id, day) VALUES (?, ?)", {account, dayOf(nowMs)});
    // Runs last, since the unread mark is read from the mail table and must count a mail delivered
    // just before.
    refreshMarks(db, account, nowMs, tablesDir);
}

void refreshMarks(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir) {
    // A mail that was opened still counts while it holds unclaimed items.
    const bool unread =
        db.one(
              "SELECT 1 FROM mail WHERE account_id = ? AND (opened = 0 OR (items <> '' AND claimed = 0)) "
              "LIMIT 1",
              {account})
            .has_value();
    db.run(
        "UPDATE role SET unread_mail = ?, event_marker = ? WHERE account_id = ?",
        {std::int64_t{unread ? 1 : 0}, std::int64_t{anyTierClaimable(db, account, nowMs, tablesDir) ? 1 : 0}, account});
}

}  // namespace orl::server::services
