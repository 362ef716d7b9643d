// The shop (2017): six wares, five for diamonds and the sixth for gold, replaced
// every two hours or at once for diamonds; a bought ware is sold out until the
// next offer.

#include <algorithm>

#include "server/core/Actions.h"
#include "server/features/Bag.h"
#include "server/features/Catalog.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kDiamondsShort = 2017, kBagFull = 2018;
// Two hours are 7,200,000 ms; the long long factor makes the product 64-bit.
constexpr std::int64_t kOfferMs = 2LL * 3600 * 1000;
constexpr std::int64_t kRefreshPrice = 20;
// Both counts fix positions as well as amounts: the first five places are drawn from the diamond
// pool, and a purchase treats the sixth, index 5, as the one paid in gold.
constexpr int kWares = 6, kDiamondWares = 5;
constexpr std::int64_t kGoldUnit = 1000;

// The vectors run in parallel: index k in ids, prices, left and discounts describes one ware.
// slots has six entries whatever the catalogue holds, so it can be longer than the others. It is
// not stored, being derived from serial.
struct Offer {
    std::vector<int> ids, prices, left, discounts, slots;
    std::int64_t deadlineMs = 0, serial = 0;
};

void schema(ActionRegistry& r) {
    r.addSchema(
        "CREATE TABLE IF NOT EXISTS shop (account_id INTEGER PRIMARY KEY REFERENCES account(id), "
        "deadline_ms INTEGER NOT NULL, serial INTEGER NOT NULL, ids TEXT NOT NULL, prices TEXT NOT NULL, "
        "wares_left TEXT NOT NULL, discounts TEXT NOT NULL)");
}

// Reads the comma lists that joined writes. The min turns "not found" into the end of the text, so
// the last number is read like the others. An empty text gives an empty vector, and a piece that
// is not a number counts as 0.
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
std::string joined(const std::vector<int>& v) {
    std::string out;
    for (std::size_t k = 0; k < v.size(); ++k) out += (k ? "," : "") + std::to_string(v[k]);
    return out;
}

// Slot ids name the ware and the offer it belongs to, so a purchase from an old
// offer is refused.
std::vector<int> slotIds(std::int64_t serial) {
    // Serial 12 gives 121 to 126. The remainder keeps the result below 1,000,000, so it fits an
    // int; the ids repeat after 100,000 offers.
    std::vector<int> out;
    out.reserve(kWares);
    for (int k = 0; k < kWares; ++k) out.push_back(static_cast<int>((serial % 100000) * 10 + k + 1));
    return out;
}

void save(ActionContext& c, const Offer& o) {
    // One row per account: the first offer inserts it and later ones overwrite all its columns.
    // The slots are left out because current rebuilds them from the serial.
    c.db.run(
        "INSERT INTO shop(account_id, deadline_ms, serial, ids, prices, wares_left, discounts) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(account_id) DO UPDATE SET deadline_ms = excluded.deadline_ms, "
        "serial = excluded.serial, ids = excluded.ids, prices = excluded.prices, wares_left = excluded.wares_left, "
        "discounts = excluded.discounts",
        {c.session.account, o.deadlineMs, o.serial, joined(o.ids), joined(o.prices), joined(o.left),
         joined(o.discounts)});
}

// Draws a whole offer and stores it before returning, so the next request reads the same wares
// back. The caller chooses the serial and the deadline, which lets a paid refresh keep the running
// deadline.
Offer fresh(ActionContext& c, std::int64_t serial, std::int64_t deadlineMs) {
    std::vector<catalog::Goods> diamondWares, goldWares;
    for (const auto& g : catalog::goods(c.config.tablesDir)) {
        if (g.zuan > 0) diamondWares.push_back(g);
        if (g.gold > 0) goldWares.push_back(g);
    }
    // The seed depends on the account and the serial alone, not on the clock. A new offer
    // therefore needs a new serial to get a new seed.
    catalog::Dice dice(static_cast<std::uint64_t>(c.session.account) * 104729ULL + static_cast<std::uint64_t>(serial));
    Offer o;
    o.serial = serial;
    o.deadlineMs = deadlineMs;
    for (int k = 0; k < kDiamondWares && !diamondWares.empty(); ++k) {
        const auto at = static_cast<std::size_t>(dice.below(static_cast<int>(diamondWares.size())));
        const catalog::Goods g = diamondWares[at];
        // Removing the drawn entry keeps it from being drawn again in this offer. With fewer than
        // five diamond wares the loop ends early.
        diamondWares.erase(diamondWares.begin() + static_cast<std::ptrdiff_t>(at));
        // One ware in three is sold at eight tenths of its price.
        const int discount = dice.below(3) == 0 ? 8 : 0;
        o.ids.push_back(g.id);
        // A price of 25 at discount 8 becomes 25 * 8 / 10 = 20. A price of 1 would round down to
        // 0, so the lower bound keeps it at 1.
        o.prices.push_back(static_cast<int>(std::max<std::int64_t>(1, discount ? g.zuan * discount / 10 : g.zuan)));
        o.discounts.push_back(discount);
        o.left.push_back(dice.below(4) == 0 ? 3 : 1);
    }
    if (!goldWares.empty()) {
        // The gold pool is separate from the diamond pool, so goods with both prices can be drawn
        // from either. A gold price of 12,345 is cut to 12,000, while 950 stays as it is.
        const catalog::Goods g = goldWares[static_cast<std::size_t>(dice.below(static_cast<int>(goldWares.size())))];
        // The gold ware's price shows as thousands: it stays below 1000 or a multiple of it.
        const std::int64_t price = g.gold < kGoldUnit ? g.gold : g.gold / kGoldUnit * kGoldUnit;
        o.ids.push_back(g.id);
        o.prices.push_back(static_cast<int>(price));
        o.discounts.push_back(0);
        o.left.push_back(1);
    }
    o.slots = slotIds(serial);
    save(c, o);
    return o;
}

Offer current(ActionContext& c) {
    const std::int64_t now = c.clock.nowMs();
    auto r = c.db.one("SELECT deadline_ms, serial, ids, prices, wares_left, discounts FROM shop WHERE account_id = ?",
                      {c.session.account});
    if (!r) return fresh(c, 1, now + kOfferMs);
    // A deadline equal to the present moment already counts as over.
    if (r->i(0) <= now) {
        // Offers passed while nobody looked are skipped to the one running now.
        const std::int64_t missed = (now - r->i(0)) / kOfferMs + 1;
        // The new deadline stays on the old two-hour grid. If the deadline passed five hours ago,
        // missed is 5 / 2 + 1 = 3, so the new one lies six hours after the old, one hour from now.
        // The serial still rises by one, however many offers were skipped.
        return fresh(c, r->i(1) + 1, r->i(0) + missed * kOfferMs);
    }
    // The values must follow the order of the fields in Offer; the deadline and serial come first
    // in the query but last here.
    Offer o{numbers(r->s(2)), numbers(r->s(3)), numbers(r->s(4)), numbers(r->s(5)), slotIds(r->i(1)), r->i(0), r->i(1)};
    return o;
}

// Goods that bag::usable rejects, or that the player already holds, pass without a free cell.
// Others need at least one open cell that is not in use.
bool bagHasRoom(ActionContext& c, int goods) {
    if (!bag::usable(goods) || role::bagCount(c.db, c.session.account, goods) > 0) return true;
    return bag::usedCells(c.db, c.session.account) < bag::openCells(c.db, c.session.account);
}

void reply(ActionContext& c, const Offer& o) {
    auto money = c.db.one("SELECT diamonds FROM role WHERE account_id = ?", {c.session.account});
    // Rounds up to whole seconds, so 1 ms left shows as 1 and 1,001 ms as 2. The lower bound keeps
    // 0 out of the reply.
    const std::int64_t left = std::max<std::int64_t>(1, (o.deadlineMs - c.clock.nowMs() + 999) / 1000);
    c.out.i32(static_cast<std::int32_t>(kRefreshPrice))
        .i32(static_cast<std::int32_t>(money ? money->i(0) : 0))
        .text(joined(o.ids))
        .text(joined(o.prices))
        .text(joined(o.left))
        .text(joined(o.discounts))
        .text(joined(o.slots))
        .i32(static_cast<std::int32_t>(left));
}

void shop(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // The offer is brought up to date before the request is looked at, so a purchase is checked
    // against the offer running now.
    Offer o = current(c);
    auto money = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {acc});
    if (!money) {
        c.result = code::kFailed;
        return;
    }
    if (c.request.get("Refresh") == "1") {
        if (money->i(1) < kRefreshPrice) {
            c.result = kDiamondsShort;
            return;
        }
        role::changeWallet(c.db, acc, {.diamonds = -kRefreshPrice});
        // The deadline is kept, so paying does not restart the two hours. The next serial changes
        // the seed and the slot ids, which makes a purchase with the previous slots fail.
        o = fresh(c, o.serial + 1, o.deadlineMs);
    } else if (c.request.has("BuyWare")) {
        const int goods = std::atoi(c.request.get("BuyWare").c_str());
        const int slot = std::atoi(c.request.get("ShopId").c_str());
        const auto it = std::find(o.slots.begin(), o.slots.end(), slot);
        const auto k = static_cast<std::size_t>(it - o.slots.begin());
        // The order of these tests matters: the slot must be found and lie within ids before
        // ids[k] and left[k] are read. The goods number must also match the slot, and a sold-out
        // ware has 0 left.
        if (it == o.slots.end() || k >= o.ids.size() || o.ids[k] != goods || o.left[k] <= 0) {
            c.result = code::kFailed;
            return;
        }
        const bool inGold = k + 1 == static_cast<std::size_t>(kWares);
        const std::int64_t price = o.prices[k];
        // One result code serves both currencies. The price is that of the whole bundle and is not
        // multiplied by left.
        if (money->i(inGold ? 0 : 1) < price) {
            c.result = kDiamondsShort;
            return;
        }
        if (!bagHasRoom(c, goods)) {
            c.result = kBagFull;
            return;
        }
        role::changeWallet(c.db, acc, inGold ? role::Wallet{.gold = -price} : role::Wallet{.diamonds = -price});
        // A ware offered with a count is a bundle of that many, bought at once.
        role::addGoods(c.db, acc, goods, o.left[k]);
        // The emptied count has to be saved, or the next request would read the ware as still on
        // offer. The price and discount stay, so the reply can still list it.
        o.left[k] = 0;
        save(c, o);
    }
    reply(c, o);
}
}  // namespace

void registerShop(ActionRegistry& r) {
    schema(r);
    r.add(2017, role::withIncome(shop));
}

}  // namespace orl::server
