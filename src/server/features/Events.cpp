// Events (2998, 2999): which tiers of the nine events a player may claim now and
// which he has claimed, from his real progress; each claim checked and granted once.

#include <fmt/format.h>

#include <pugixml.hpp>

#include <array>
#include <map>
#include <mutex>

#include "server/core/Actions.h"
#include "server/features/Roles.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr std::int64_t kSevenDaysMs = 7LL * services::kSecondsPerDay * 1000;
// Values of role.first_recharge. With any other value the gift shows in neither list and can't be
// claimed.
constexpr int kFirstRechargeOpen = 1, kFirstRechargeClaimed = 2;
// Purple is 400 to 499; gold is 500 to 999 and so takes in flash gold too.
constexpr int kPurpleFrom = 400, kGoldFrom = 500, kLastTemplate = 999;
constexpr const char* kFirstRechargeCode = "H1";
// The first-recharge gift.
constexpr const char* kFirstRechargeGoods = "1605,1630,1606";
// Paired with the goods by position: 100 of 1605, 1 of 1630, 200000 of 1606.
constexpr const char* kFirstRechargeNums = "100,1,200000";

struct Tier {
    int event;
    int index;  // the tier's place in the event table
    char letter;
    std::int64_t threshold;
    bool sevenDays;
};

// Builds the flat tier list in a fixed order. The order matters: a tier's index picks its goods in
// the event table, so a threshold put in the middle shifts the goods of all later tiers of that
// event.
std::vector<Tier> makeTiers() {
    struct Event {
        int id;
        char letter;
        bool sevenDays;
        std::vector<std::int64_t> thresholds;
    };
    const std::vector<Event> events{
        {3, 'I', false, {10, 50, 80, 160, 250, 400, 600, 1000, 1800, 3000, 6000, 10000}},
        {4, 'D', true, {1, 2, 3, 4, 5, 6, 7}},
        {5, 'A', true, {8, 15, 20, 30, 36, 40, 50}},
        {6, 'F', true, {7000, 15000, 20000, 32000, 45000, 62000, 78000, 100000}},
        {7, 'B', true, {5, 12, 20, 28}},
        {7, 'C', true, {5, 12, 20}},
        {8, 'G', false, {10, 20, 40, 60, 100, 150, 200}},
        {9, 'E', false, {1, 2, 3, 4, 5}},
    };
    std::vector<Tier> out;
    // The next free index of each event, kept across groups with the same id: event 7 gives 0 to 3
    // to its B tiers and goes on with 4 to 6 for C.
    std::map<int, int> next;
    for (const auto& e : events)
        for (auto t : e.thresholds) out.push_back({e.id, next[e.id]++, e.letter, t, e.sevenDays});
    return out;
}

const std::vector<Tier>& tiers() {
    static const std::vector<Tier> all = makeTiers();
    return all;
}

// Letter and threshold, such as "I10" or "B5". This is both what the client sends and the key
// stored in event_claim, so it must be unique among all tiers, and a changed threshold no longer
// matches claims already stored.
std::string codeOf(const Tier& t) {
    return fmt::format("{}{}", t.letter, t.threshold);
}

// The goods of every tier of the event table, by event and index.
using TierGoods = std::map<std::pair<int, int>, services::Goods>;
// Reads the table once for each folder, under the lock. A file that doesn't load is kept as an
// empty table and isn't tried again; every tier claim then fails in claim, although states still
// lists the tiers reached.
const TierGoods& tableGoods(const std::string& dir) {
    static std::mutex lock;
    static std::map<std::string, TierGoods> tables;
    std::lock_guard<std::mutex> guard(lock);
    auto it = tables.find(dir);
    if (it != tables.end()) return it->second;
    TierGoods goods;
    pugi::xml_document doc;
    const std::string file = dir + "/activity.xml";
    if (!dir.empty() && doc.load_file(file.c_str())) {
        for (auto act : doc.child("acts").children("act")) {
            const int id = act.child("id").text().as_int();
            // Tier i takes the i-th price and the i-th count list, as the client pairs them.
            auto prices = act.child("prices");
            auto num = prices.child("pricenum");
            int index = 0;
            // When the count lists run out before the prices, num becomes a null node and its text
            // reads as an empty string.
            for (auto price = prices.child("price"); price; price = price.next_sibling("price"), ++index) {
                goods[{id, index}] = services::goodsOf(price.text().as_string(), num.text().as_string());
                if (num) num = num.next_sibling("pricenum");
            }
        }
    }
    return tables.emplace(dir, std::move(goods)).first->second;
}

struct Progress {
    std::int64_t rechargeYuan = 0, loginDays = 0, mapsPassed = 0, power = 0, purple = 0, gold = 0, topLevel = 0,
                 vip = 0;
    bool young = false;  // within its first seven days
    int firstRecharge = 0;
};

// Gathers everything the tiers are measured against in one pass, fresh from the database. An
// account without a role gets all zeros and young = false, which reaches no tier since every
// threshold is above 0.
Progress progressOf(Db& db, std::int64_t acc, std::int64_t nowMs, const std::string& tablesDir) {
    Progress p;
    auto r = db.one("SELECT max_map, vip, first_recharge FROM role WHERE account_id = ?", {acc});
    if (!r) return p;
    // The highest open map isn't passed yet: max_map 9 counts as 8 passed, just enough for A8.
    p.mapsPassed = r->i(0) - 1;
    p.vip = r->i(1);
    p.firstRecharge = static_cast<int>(r->i(2));
    if (auto a = db.one("SELECT created_ms FROM account WHERE id = ?", {acc})) p.young = nowMs - a->i(0) < kSevenDaysMs;
    if (auto t = db.one("SELECT total_yuan FROM recharge_total WHERE account_id = ?", {acc})) p.rechargeYuan = t->i(0);
    // A COUNT query gives a row even when nothing matches, so the result is used without a check.
    p.loginDays = db.one("SELECT COUNT(*) FROM login_day WHERE account_id = ?", {acc})->i(0);
    p.power = role::teamPower(db, acc, tablesDir);
    // Each comparison yields 0 or 1, so the sums count partners in the range. COALESCE is needed
    // because SUM and MAX over no rows give NULL.
    auto parts = db.one(
        "SELECT COALESCE(SUM(template >= ? AND template < ?), 0), COALESCE(SUM(template >= ? AND template <= ?), 0), "
        "COALESCE(MAX(level), 0) FROM partner WHERE account_id = ?",
        {std::int64_t{kPurpleFrom}, std::int64_t{kGoldFrom}, std::int64_t{kGoldFrom}, std::int64_t{kLastTemplate},
         acc});
    p.purple = parts->i(0);
    p.gold = parts->i(1);
    p.topLevel = parts->i(2);
    return p;
}

// Says only whether the progress is enough, not whether the tier was claimed. Seven-day tiers
// close for good once the account is seven days old, even if their threshold was met in time.
bool reached(const Tier& t, const Progress& p) {
    if (t.sevenDays && !p.young) return false;
    switch (t.letter) {
        case 'I':
            return p.rechargeYuan >= t.threshold;
        case 'D':
            return p.loginDays >= t.threshold;
        case 'A':
            return p.mapsPassed >= t.threshold;
        case 'F':
            return p.power >= t.threshold;
        case 'B':
            return p.purple >= t.threshold;
        case 'C':
            return p.gold >= t.threshold;
        case 'G':
            return p.topLevel >= t.threshold;
        case 'E':
            return p.vip >= t.threshold;
        default:
            return false;
    }
}

bool claimed(Db& db, std::int64_t acc, const std::string& code) {
    return db.one("SELECT 1 FROM event_claim WHERE account_id = ? AND code = ?", {acc, code}).has_value();
}

// Sends two comma-separated lists of codes: those open to claim, then those claimed. A tier in
// neither state is left out.
void states(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const Progress p = progressOf(c.db, acc, c.clock.nowMs(), c.config.tablesDir);
    std::string award, over;
    auto add = [](std::string& list, const std::string& code) { list += (list.empty() ? "" : ",") + code; };
    if (p.firstRecharge == kFirstRechargeOpen) add(award, kFirstRechargeCode);
    if (p.firstRecharge == kFirstRechargeClaimed) add(over, kFirstRechargeCode);
    for (const Tier& t : tiers()) {
        const std::string code = codeOf(t);
        // Asked before reached, so a claimed seven-day tier stays in the claimed list after its
        // days are over.
        if (claimed(c.db, acc, code))
            add(over, code);
        else if (reached(t, p))
            add(award, code);
    }
    c.out.text(award).text(over);
}

// Pairs of id and count joined by "=": the first-recharge gift reads
// "1605,100=1630,1=1606,200000".
std::string rewardText(const services::Goods& g) {
    std::string out;
    for (std::size_t i = 0; i < g.ids.size(); ++i) out += fmt::format("{}{},{}", i ? "=" : "", g.ids[i], g.counts[i]);
    return out;
}

// Checks everything again from the database rather than relying on what states sent. All refusals
// come before the first write, so a failed claim changes nothing.
void claim(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::string code = c.request.get("RewID");
    const Progress p = progressOf(c.db, acc, c.clock.nowMs(), c.config.tablesDir);
    services::Goods goods;
    if (code == kFirstRechargeCode) {
        if (p.firstRecharge != kFirstRechargeOpen) {
            c.result = code::kFailed;
            return;
        }
        goods = services::goodsOf(kFirstRechargeGoods, kFirstRechargeNums);
    } else {
        const Tier* tier = nullptr;
        for (const Tier& t : tiers())
            if (codeOf(t) == code) tier = &t;
        const auto& table = tableGoods(c.config.tablesDir);
        auto g = tier ? table.find({tier->event, tier->index}) : table.end();
        // The order of the tests matters: the null check comes first, since reached dereferences
        // the tier. An unknown code, a tier without goods in the table, a second claim and too
        // little progress all get the same failure.
        if (!tier || g == table.end() || claimed(c.db, acc, code) || !reached(*tier, p)) {
            c.result = code::kFailed;
            return;
        }
        goods = g->second;
    }
    if (services::bagFullFor(c.db, acc, goods)) {
        c.result = code::kFailed;
        return;
    }
    // Marked claimed only with its goods: a refusal keeps the gift for later.
    if (code == kFirstRechargeCode)
        c.db.run("UPDATE role SET first_recharge = ? WHERE account_id = ?", {std::int64_t{kFirstRechargeClaimed}, acc});
    // Written for the first-recharge gift as well, though its state is read from
    // role.first_recharge.
    c.db.run("INSERT INTO event_claim(account_id, code, claimed_ms) VALUES (?, ?, ?)", {acc, code, c.clock.nowMs()});
    services::grant(c.db, acc, goods);
    // Comes last, when the claim and its goods are already stored.
    services::refreshMarks(c.db, acc, c.clock.nowMs(), c.config.tablesDir);
    c.out.text(rewardText(goods)).i32(static_cast<std::int32_t>(acc));
}
}  // namespace

// The same tests as in states, stopping at the first hit. The progress test goes first because it
// needs no query, while claimed runs one for each tier asked.
bool services::anyTierClaimable(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir) {
    const Progress p = progressOf(db, account, nowMs, tablesDir);
    if (p.firstRecharge == kFirstRechargeOpen) return true;
    for (const Tier& t : tiers())
        if (reached(t, p) && !claimed(db, account, codeOf(t))) return true;
    return false;
}

void registerEvents(ActionRegistry& r) {
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS event_claim (
  account_id INTEGER NOT NULL,
  code TEXT NOT NULL,
  claimed_ms INTEGER NOT NULL,
  PRIMARY KEY (account_id, code)))");
    // The primary key holds one row for an account and day, so the row count in progressOf is the
    // number of different days.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS login_day (
  account_id INTEGER NOT NULL,
  day INTEGER NOT NULL,
  PRIMARY KEY (account_id, day)))");
    r.add(2998, states);
    r.add(2999, claim);
}

}  // namespace orl::server
