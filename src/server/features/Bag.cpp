// The bag (3053): its rows of usable goods, the open cells (five more for 100
// diamonds, up to 30) and the use of one item, a stack or everything, each with
// its effect: gold, diamonds, goods or a partner.

#include <algorithm>
#include <array>
#include <map>

#include "server/features/Bag.h"

#include "server/core/Actions.h"
#include "server/features/Catalog.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kRosterFull = 2006;
constexpr int kMaxPartners = 70;
// An opening adds five cells for 100 diamonds, so a role goes 15, 20, 25, 30 and then no further.
constexpr std::int64_t kStartCells = 15, kMaxCells = 30, kCellsPerOpening = 5, kOpeningPrice = 100;
using catalog::kDiamonds;
constexpr int kFirstGoldBag = 1101, kLastGoldBag = 1199;
constexpr int kGreenCard = 1629, kBlueCard = 1630, kPurpleCard = 1631;
// The goods lists of the reply start with two characters that the client drops.
constexpr const char* kListLead = "0,";

struct Gain {
    int goods;
    std::int64_t count;
};
// What opening one chest or package gives.
const std::map<int, std::vector<Gain>>& contents() {
    // Built on the first call and shared by usable and useGoods, so adding a chest here makes it
    // both take a cell and open. The counts are for one chest: two of 1301 give four of 1101 and
    // six of 1210.
    static const std::map<int, std::vector<Gain>> m = {
        {1301, {{1101, 2}, {1210, 3}}},
        {1302, {{1102, 1}, {1608, 3}}},
        {1318, {{1119, 1}, {kDiamonds, 50}, {1609, 2}}},
        {1615, {{kBlueCard, 1}, {1102, 1}}},
        {1632, {{kDiamonds, 50}, {1102, 2}}},
        {1633, {{kDiamonds, 120}, {1102, 5}, {1609, 3}}},
        {1634, {{kDiamonds, 300}, {1119, 1}, {1610, 3}}},
        {1635, {{kDiamonds, 800}, {1119, 3}, {1611, 3}}},
    };
    return m;
}

bool usable(int goods) {
    return bag::usable(goods);
}

// The bag's rows: usable goods the player holds, in goods order; a row's
// position is its place in this list.
struct BagRow {
    int goods;
    std::int64_t count;
};
// The WHERE and the usable filter together guarantee that each row has a positive count and a
// branch in useGoods. The order by goods id keeps positions steady between replies as long as no
// goods run out or arrive.
std::vector<BagRow> rows(ActionContext& c) {
    std::vector<BagRow> out;
    for (const Row& r :
         c.db.query("SELECT goods_id, count FROM bag WHERE account_id = ? AND count > 0 ORDER BY goods_id",
                    {c.session.account}))
        if (usable(static_cast<int>(r.i(0)))) out.push_back({static_cast<int>(r.i(0)), r.i(1)});
    return out;
}

void schema(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS bag_space (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "open_cells INTEGER NOT NULL)");
}

std::int64_t openCells(ActionContext& c) {
    return bag::openCells(c.db, c.session.account);
}

// What one request has yielded so far: the ids of new partners, each followed by a comma, and the
// goods summed by id. Gains wait here and reach the role only after the chosen rows are used up.
struct Use {
    std::string partners;
    std::map<int, std::int64_t> gained;
    void gain(int goods, std::int64_t n) { gained[goods] += n; }
};

// Credits one received goods to the role: gold bags and diamonds to the role's
// counters, everything else to the bag.
void credit(ActionContext& c, int goods, std::int64_t n) {
    const std::int64_t acc = c.session.account;
    const catalog::Goods* g = catalog::findGoods(c.config.tablesDir, goods);
    // The table value turns a count into gold or diamonds, and goods missing from the table count
    // as 1 each. Other goods ignore it and go into the bag by plain count.
    const std::int64_t each = g ? g->value : 1;
    if (goods >= kFirstGoldBag && goods <= kLastGoldBag)
        role::changeWallet(c.db, acc, {.gold = each * n});
    else if (goods == kDiamonds)
        role::changeWallet(c.db, acc, {.diamonds = each * n});
    else
        role::addGoods(c.db, acc, goods, n);
}

// Gives 1 to 12 for goods 1701 to 1712 and 0 for the rest, which useGoods reads as "not such a
// box".
int vipBoxLevel(int goods) {
    return goods >= 1701 && goods <= 1712 ? goods - 1700 : 0;
}

// Uses n of one goods; the caller has made room in the roster.
void useGoods(ActionContext& c, int goods, std::int64_t n, Use& use, std::int64_t& partners) {
    const std::int64_t acc = c.session.account;
    if (goods >= kGreenCard && goods <= kPurpleCard) {
        // The running partner count is part of the seed, so two card stacks used within one
        // request differ in seed even when the clock reads the same millisecond.
        catalog::Dice dice(static_cast<std::uint64_t>(acc) * 31ULL + static_cast<std::uint64_t>(partners) * 131ULL +
                           static_cast<std::uint64_t>(c.clock.nowMs()));
        // The card picks the pool: 1629 asks for 2, 1630 for 3 and 1631 for 4. The three ids must
        // stay consecutive for this to hold.
        const auto& pool = catalog::templates(c.config.tablesDir, goods - kGreenCard + 2);
        for (std::int64_t k = 0; k < n; ++k) {
            const int id = pool[static_cast<std::size_t>(dice.below(static_cast<int>(pool.size())))];
            role::addPartner(c.db, acc, id, 1, -1);
            use.partners += std::to_string(id) + ",";
            ++partners;
        }
    } else if (goods >= kFirstGoldBag && goods <= kLastGoldBag) {
        use.gain(goods, n);
    } else if (const int level = vipBoxLevel(goods)) {
        // Two boxes of level 3 give 10 * 3 * 2 = 60 of the diamond goods, which credit then
        // multiplies by their table value, and two of 1102.
        use.gain(kDiamonds, 10LL * level * n);
        use.gain(1102, n);
    } else {
        // The at call throws for an unknown id, so whatever usable accepts beyond cards, gold bags
        // and VIP boxes must have an entry in contents.
        for (const Gain& g : contents().at(goods)) use.gain(g.goods, g.count * n);
    }
    // The use is booked as a negative addition, after the yield has been worked out.
    role::addGoods(c.db, acc, goods, -n);
}

// Called twice on the same map, once for ids and once for counts. The map's fixed order makes
// entry k of both lists belong together; with nothing gained both are just the lead.
std::string list(const std::map<int, std::int64_t>& m, bool counts) {
    std::string out = kListLead;
    bool first = true;
    for (const auto& [goods, n] : m) {
        out += (first ? "" : ",") + std::to_string(counts ? n : goods);
        first = false;
    }
    return out;
}

void bagAction(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    Use use;
    if (c.request.get("Upgrade") == "true") {
        auto money = c.db.one("SELECT diamonds FROM role WHERE account_id = ?", {acc});
        const std::int64_t open = openCells(c);
        // Refused openings still answer with the bag as it is.
        if (money && money->i(0) >= kOpeningPrice && open < kMaxCells) {
            role::changeWallet(c.db, acc, {.diamonds = -kOpeningPrice});
            c.db.run(
                "INSERT INTO bag_space(account_id, open_cells) VALUES (?, ?) "
                "ON CONFLICT(account_id) DO UPDATE SET open_cells = excluded.open_cells",
                {acc, std::min(open + kCellsPerOpening, kMaxCells)});
        }
    } else if (c.request.has("ALL")) {
        const std::string all = c.request.get("ALL");
        std::int64_t partners = c.db.one("SELECT COUNT(*) FROM partner WHERE account_id = ?", {acc})->i(0);
        std::vector<BagRow> chosen;
        // This snapshot is taken before anything is used, so goods won from a chest in this
        // request are not opened along with it.
        const auto held = rows(c);
        if (all == "2") {
            chosen = held;
        } else {
            // "1" uses the whole stack and other values use a single item. An id the role does not
            // hold leaves the choice empty, and the reply then shows the bag unchanged.
            const int goods = std::atoi(c.request.get("ItemID").c_str());
            for (const BagRow& r : held)
                if (r.goods == goods) chosen.push_back({goods, all == "1" ? r.count : 1});
        }
        std::int64_t newPartners = 0;
        // Only cards used directly need room: a blue card out of 1615 goes into the bag unopened.
        // With 68 partners, two cards fit and three are refused.
        for (const BagRow& r : chosen)
            if (r.goods >= kGreenCard && r.goods <= kPurpleCard) newPartners += r.count;
        if (partners + newPartners > kMaxPartners) {
            // Nothing is used when the roster cannot take every partner.
            c.result = kRosterFull;
        } else {
            for (const BagRow& r : chosen) useGoods(c, r.goods, r.count, use, partners);
            // Gold bags found in a chest become gold here at once and never lie in the bag.
            for (const auto& [goods, n] : use.gained) credit(c, goods, n);
        }
    }
    // Read again, since the use and the credits above may have changed the rows. A refused request
    // gets this listing too.
    const auto held = rows(c);
    c.out.text(use.partners)
        .i32(static_cast<std::int32_t>(held.size()))
        .i32(static_cast<std::int32_t>(openCells(c)))
        .text(list(use.gained, false))
        .text(list(use.gained, true))
        .i32(static_cast<std::int32_t>(held.size()));
    for (std::size_t k = 0; k < held.size(); ++k)
        c.out.begin()
            .i32(held[k].goods)
            .i32(static_cast<std::int32_t>(role::clampCounter(held[k].count)))
            .i32(static_cast<std::int32_t>(k))
            .end();
}
}  // namespace

namespace bag {

// Decides both what the bag lists and what counts against the cells, so the two cannot drift
// apart.
bool usable(int goods) {
    if (goods >= kFirstGoldBag && goods <= 1119) return true;
    if (goods >= kGreenCard && goods <= kPurpleCard) return true;
    if (goods >= 1701 && goods <= 1712) return true;
    return contents().count(goods) != 0;
}

// A role has no row until its first opening, and until then the starting 15 apply.
std::int64_t openCells(Db& db, std::int64_t account) {
    auto r = db.one("SELECT open_cells FROM bag_space WHERE account_id = ?", {account});
    return r ? r->i(0) : kStartCells;
}

// A stack takes one cell whatever its count, as each matching row adds 1.
std::int64_t usedCells(Db& db, std::int64_t account) {
    std::int64_t n = 0;
    for (const Row& r : db.query("SELECT goods_id FROM bag WHERE account_id = ? AND count > 0", {account}))
        n += usable(static_cast<int>(r.i(0)));
    return n;
}

}  // namespace bag

void registerBag(ActionRegistry& r) {
    schema(r);
    r.add(3053, bagAction);
}

}  // namespace orl::server
