// The tavern (2007): its prices, which rise with the day's draws, and the four
// draws; the hero-stone exchange (2008): twelve offers a day and one exchange of
// each kind a day.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/core/Actions.h"
#include "server/features/Catalog.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
// Runs the two ways to gain partners, paid draws in the tavern and the exchange of stones for an
// offered partner. Each handler first loads the player's row for today, which resets it when the
// day has changed, then checks the request, the roster and the payment, and only then adds
// partners and saves the row. Refusals set a result code and send no body. The dice are seeded
// from the account plus a draw counter or the day, so a result follows from stored state.
constexpr int kRosterFull = 2006, kRecruitPoor = 2007, kExchangeRefused = 2008;
constexpr int kMaxPartners = 70;
constexpr int kHeroStone = 1601, kMedal = 1617, kFlashStone = 1627;
constexpr std::int64_t kSecondsPerDay = 86400;
// The diamond prices stay fixed through the day; ten draws cost as much as nine single ones.
constexpr std::int64_t kDiamondOne = 100, kDiamondTen = 900;
// The gold single draw and the medal ten draw cost more with each draw of the day.
constexpr std::int64_t kGoldBase = 1000, kGoldStep = 500;
constexpr std::int64_t kMedalBase = 100, kMedalStep = 50;
// Four rows of three make the twelve slots; offers() fills them and exchangeReply() cuts them up
// again, so the two numbers must change together.
constexpr int kExchangeSlots = 12, kPerRow = 3;

// Chances in percent of white, green, blue, purple and gold, by kind of draw.
constexpr std::array<int, 5> kGoldOdds = {45, 35, 15, 5, 0};
// Each table has to add up to 100, as here 25 + 40 + 25 + 9 + 1, because drawOne() takes its roll
// from below 100.
constexpr std::array<int, 5> kMedalOdds = {25, 40, 25, 9, 1};
constexpr std::array<int, 5> kDiamondOdds = {0, 35, 40, 20, 5};

// seq counts paid draw requests and, unlike the other counters, is not reset with the day, because
// it seeds the dice. The field order matches the SELECT in tavern().
struct Tavern {
    std::int64_t day = 0, goldDraws = 0, medalDraws = 0, seq = 0;
};

void schema(ActionRegistry& r) {
    // The defaults let tavern() insert a row from the account id alone. The exchange table has
    // none for day, offers and taken, which offers() writes together.
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS tavern (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "day INTEGER NOT NULL DEFAULT 0, gold_draws INTEGER NOT NULL DEFAULT 0, "
        "medal_draws INTEGER NOT NULL DEFAULT 0, seq INTEGER NOT NULL DEFAULT 0)");
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS exchange (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "day INTEGER NOT NULL, offers TEXT NOT NULL, taken TEXT NOT NULL, "
        "common_used INTEGER NOT NULL DEFAULT 0, flash_used INTEGER NOT NULL DEFAULT 0)");
}

std::int64_t today(ActionContext& c) {
    return c.clock.nowSeconds() / kSecondsPerDay;
}

Tavern tavern(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Makes sure a row exists, so the read below can be used without a check. A new row has day 0
    // and goes through the daily reset at once.
    c.db.run("INSERT OR IGNORE INTO tavern(account_id) VALUES (?)", {acc});
    auto r = c.db.one("SELECT day, gold_draws, medal_draws, seq FROM tavern WHERE account_id = ?", {acc});
    Tavern t{r->i(0), r->i(1), r->i(2), r->i(3)};
    if (t.day != today(c)) {
        t.day = today(c);
        t.goldDraws = t.medalDraws = 0;
        c.db.run("UPDATE tavern SET day = ?, gold_draws = 0, medal_draws = 0 WHERE account_id = ?", {t.day, acc});
    }
    return t;
}

// Prices the next draw: 1000 for the first of the day, 2500 after three.
std::int64_t goldCost(const Tavern& t) {
    return kGoldBase + kGoldStep * t.goldDraws;
}
// One price for the whole ten draw: 100 medals, then 150, then 200.
std::int64_t medalCost(const Tavern& t) {
    return kMedalBase + kMedalStep * t.medalDraws;
}

std::int64_t partnerCount(ActionContext& c) {
    return c.db.one("SELECT COUNT(*) FROM partner WHERE account_id = ?", {c.session.account})->i(0);
}

int drawOne(ActionContext& c, catalog::Dice& dice, const std::array<int, 5>& odds) {
    // Takes each chance off the roll until it fits. With the gold odds a roll of 82 becomes 37,
    // then 2, which is under 15, so tier 3. A chance of 0 can never be hit.
    int roll = dice.below(100), tier = 1;
    for (int k = 0; k < 5; ++k) {
        if (roll < odds[static_cast<std::size_t>(k)]) {
            tier = k + 1;
            break;
        }
        roll -= odds[static_cast<std::size_t>(k)];
    }
    // Needs at least one template in the tier, as the index is drawn from below the pool's size.
    const auto& pool = catalog::templates(c.config.tablesDir, tier);
    return pool[static_cast<std::size_t>(dice.below(static_cast<int>(pool.size())))];
}

void tavernReply(ActionContext& c, const Tavern& t, const std::string& ids) {
    const std::int64_t acc = c.session.account;
    c.out.i32(static_cast<std::int32_t>(goldCost(t)))
        .i32(static_cast<std::int32_t>(medalCost(t)))
        .i32(static_cast<std::int32_t>(kDiamondOne))
        .i32(static_cast<std::int32_t>(kDiamondTen))
        .text(ids)
        .i32(static_cast<std::int32_t>(role::bagCount(c.db, acc, kHeroStone)))
        .i32(static_cast<std::int32_t>(role::bagCount(c.db, acc, kMedal)));
}

void recruit(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Both fields are draw counts: coin 1 pays gold, coin 10 pays medals, and gold 1 or 10 with
    // coin 0 pays diamonds. Both at 0, also when absent or not a number, only asks for the prices.
    const int coin = std::atoi(c.request.get("coin").c_str());
    const int gold = std::atoi(c.request.get("gold").c_str());
    Tavern t = tavern(c);
    int count = 0;
    const std::array<int, 5>* odds = nullptr;
    if (coin == 1 && gold == 0) {
        count = 1;
        odds = &kGoldOdds;
    } else if (coin == 10 && gold == 0) {
        count = 10;
        odds = &kMedalOdds;
    } else if (coin == 0 && (gold == 1 || gold == 10)) {
        count = gold;
        odds = &kDiamondOdds;
    } else if (coin != 0 || gold != 0) {
        c.result = code::kFailed;
        return;
    }
    if (count == 0) {
        tavernReply(c, t, "");
        return;
    }
    // Stands before any payment, so a full roster costs nothing. All the draws must fit: 60 + 10
    // is accepted, 61 + 10 refused.
    if (partnerCount(c) + count > kMaxPartners) {
        c.result = kRosterFull;
        return;
    }
    auto money = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    if (!money) {
        c.result = code::kFailed;
        return;
    }
    if (coin == 1) {
        if (money->i(0) < goldCost(t)) {
            c.result = kRecruitPoor;
            return;
        }
        // The cost must be taken before the counter goes up, or the player would pay the price of
        // the next draw.
        role::changeWallet(c.db, acc, {.gold = -goldCost(t)});
        ++t.goldDraws;
    } else if (coin == 10) {
        // The deduction is also the check: false means that the medals were not taken.
        if (!role::addGoods(c.db, acc, kMedal, -medalCost(t))) {
            c.result = kRecruitPoor;
            return;
        }
        ++t.medalDraws;
    } else {
        const std::int64_t price = gold == 1 ? kDiamondOne : kDiamondTen;
        if (money->i(1) < price) {
            c.result = kRecruitPoor;
            return;
        }
        role::changeWallet(c.db, acc, {.diamonds = -price});
    }
    // seq goes up by one after each paid request, so the account's next draw has another seed.
    catalog::Dice dice(static_cast<std::uint64_t>(acc) * 1'000'003ULL + static_cast<std::uint64_t>(t.seq));
    std::string ids;
    bool rare = false;
    std::vector<int> drawn;
    for (int k = 0; k < count; ++k) {
        drawn.push_back(drawOne(c, dice, *odds));
        // The hundreds of a template id are its tier, so 4 and up means purple or better.
        rare = rare || drawn.back() / 100 >= 4;
    }
    // A ten draw for diamonds always holds a purple partner or better.
    if (count == 10 && coin == 0 && !rare) {
        const auto& purple = catalog::templates(c.config.tablesDir, 4);
        // Replaces one of the ten at a random position, so the count stays ten.
        drawn[static_cast<std::size_t>(dice.below(10))] =
            purple[static_cast<std::size_t>(dice.below(static_cast<int>(purple.size())))];
    }
    for (int id : drawn) {
        role::addPartner(c.db, acc, id, 1, -1);
        // The list ends with a comma too, as in "105,203,".
        ids += std::to_string(id) + ",";
    }
    c.db.run("UPDATE tavern SET gold_draws = ?, medal_draws = ?, seq = seq + 1 WHERE account_id = ?",
             {t.goldDraws, t.medalDraws, acc});
    // t already holds the raised counters, so the reply shows the prices of the next draw.
    tavernReply(c, t, ids);
}

// ---- the exchange ---------------------------------------------------------------------

struct Offers {
    std::vector<int> ids;    // twelve template ids, slot 1 first
    std::vector<int> taken;  // twelve flags
    // Exchanges made today, one counter for the flash partners and one for the rest; above 0 that
    // kind is closed until the next day.
    std::int64_t commonUsed = 0, flashUsed = 0;
};

// An empty text gives no numbers, an empty piece gives 0, and a comma at the end adds nothing.
std::vector<int> numbers(const std::string& s) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at < s.size()) {
        const std::size_t next = std::min(s.find(',', at), s.size());
        out.push_back(std::atoi(s.substr(at, next - at).c_str()));
        at = next + 1;
    }
    return out;
}

// Joins up to n items beginning at from. A from above 0 needs its own n, since from + SIZE_MAX
// would wrap round and give an empty text.
std::string joined(const std::vector<int>& v, std::size_t from = 0, std::size_t n = SIZE_MAX) {
    std::string out;
    for (std::size_t k = from; k < v.size() && k < from + n; ++k) out += (k == from ? "" : ",") + std::to_string(v[k]);
    return out;
}

Offers offers(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    auto r = c.db.one("SELECT day, offers, taken, common_used, flash_used FROM exchange WHERE account_id = ?", {acc});
    // Offers stored today are used as they are, which keeps the slots and their taken flags steady
    // between requests.
    if (r && r->i(0) == today(c)) return {numbers(r->s(1)), numbers(r->s(2)), r->i(3), r->i(4)};
    // A new day: three different partners of each row, chosen from the day and the player.
    catalog::Dice dice(static_cast<std::uint64_t>(acc) * 7919ULL + static_cast<std::uint64_t>(today(c)));
    Offers o;
    // The tier order fixes the slots: 1 to 3 hold tier 3, 4 to 6 tier 4, 7 to 9 tier 5, and 10 to
    // 12 the flash tier.
    for (int tier : {3, 4, 5, catalog::kFlashTier}) {
        // A copy, because drawn partners are erased from it to keep the row free of repeats. Only
        // a tier with fewer than three templates is refilled and can repeat.
        std::vector<int> pool = catalog::templates(c.config.tablesDir, tier);
        for (int k = 0; k < kPerRow; ++k) {
            if (pool.empty()) pool = catalog::templates(c.config.tablesDir, tier);
            const auto at = static_cast<std::size_t>(dice.below(static_cast<int>(pool.size())));
            o.ids.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    o.taken.assign(kExchangeSlots, 0);
    c.db.run(
        "INSERT INTO exchange(account_id, day, offers, taken) VALUES (?, ?, ?, ?) ON CONFLICT(account_id) DO UPDATE "
        "SET day = excluded.day, offers = excluded.offers, taken = excluded.taken, common_used = 0, flash_used = 0",
        {acc, today(c), joined(o.ids), joined(o.taken)});
    return o;
}

// Priced by the hundreds of the id: 412 / 100 is 4, so 2000 stones.
std::int64_t exchangeCost(int templateId) {
    switch (templateId / 100) {
        case 3:
            return 500;
        case 4:
            return 2000;
        case 5:
            return 5000;
        default:
            return 0;
    }
}

void exchangeReply(ActionContext& c, const Offers& o) {
    const std::int64_t acc = c.session.account;
    // A taken slot becomes an empty piece between its commas, so the other ids keep their
    // positions. The four row texts further down still list all ids.
    std::string slots;
    for (int k = 0; k < kExchangeSlots; ++k)
        slots +=
            (k ? "," : "") +
            (o.taken[static_cast<std::size_t>(k)] ? std::string() : std::to_string(o.ids[static_cast<std::size_t>(k)]));
    c.out.i32(static_cast<std::int32_t>(role::bagCount(c.db, acc, kHeroStone)))
        .i32(static_cast<std::int32_t>(role::bagCount(c.db, acc, kFlashStone)))
        .text(slots);
    for (int row = 0; row < 4; ++row) c.out.text(joined(o.ids, static_cast<std::size_t>(row) * kPerRow, kPerRow));
    // 1 means that this kind can still be exchanged today, 0 that it is used up.
    c.out.i32(o.commonUsed > 0 ? 0 : 1).i32(o.flashUsed > 0 ? 0 : 1);
}

void exchange(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Loaded before the request is checked, so an id from yesterday's list is compared with
    // today's offers.
    Offers o = offers(c);
    if (!c.request.has("ExchangeID")) {
        exchangeReply(c, o);
        return;
    }
    const int templateId = std::atoi(c.request.get("ExchangeID").c_str());
    const int slot = std::atoi(c.request.get("RoleBlueNum").c_str());
    const bool flash = templateId >= catalog::kFlashFrom;
    // Slot 0 or less wraps to a huge index here; the range test comes first in the condition
    // below, so it is never used to read.
    const auto at = static_cast<std::size_t>(slot - 1);
    // A refusal carries no body: the client gives its deduction back.
    if (slot < 1 || slot > kExchangeSlots || o.ids[at] != templateId || o.taken[at] ||
        (flash ? o.flashUsed : o.commonUsed) > 0) {
        c.result = kExchangeRefused;
        return;
    }
    if (partnerCount(c) >= kMaxPartners) {
        c.result = kRosterFull;
        return;
    }
    // The last check, as it takes the stones; everything after it only records the exchange and
    // hands over the partner.
    if (!role::addGoods(c.db, acc, flash ? kFlashStone : kHeroStone, -exchangeCost(templateId))) {
        c.result = kExchangeRefused;
        return;
    }
    o.taken[at] = 1;
    (flash ? o.flashUsed : o.commonUsed) += 1;
    role::addPartner(c.db, acc, templateId, 1, -1);
    // Leaves day and offers alone, so the other slots stay open to view until the day changes.
    c.db.run("UPDATE exchange SET taken = ?, common_used = ?, flash_used = ? WHERE account_id = ?",
             {joined(o.taken), o.commonUsed, o.flashUsed, acc});
    exchangeReply(c, o);
}
}  // namespace

void registerRecruit(ActionRegistry& r) {
    // Only the tables are set up here; each player's rows come into being on the first request.
    schema(r);
    r.add(2007, role::withIncome(recruit));
    r.add(2008, exchange);
}

}  // namespace orl::server
