// Changes that the client states (10000): costs it names as negative amounts,
// taken only when the role holds them; and the grants of the chat commands,
// positive amounts of diamonds or gold or a VIP level, applied only under the
// server's setting and only to the connection's own account. It always replies.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "server/core/Actions.h"
#include "server/features/Growth.h"
#include "server/features/Roles.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr std::int32_t kRefused = 10000;

struct BagKey {
    const char* key;
    int goods;
};
constexpr std::array<BagKey, 8> kBagKeys{{{"gam1", 1608},
                                          {"gam2", 1609},
                                          {"gam3", 1610},
                                          {"gam4", 1611},
                                          {"gam5", 1612},
                                          {"wood", 1618},
                                          {"ScoreNum", 1617},
                                          {"soul", 1602}}};

std::int64_t amount(const ActionContext& c, const char* key) {
    return c.request.has(key) ? std::atoll(c.request.get(key).c_str()) : 0;
}

void stated(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    auto r = c.db.one("SELECT diamonds, gold FROM role WHERE account_id = ?", {acc});
    if (!r) {
        c.result = kRefused;
        return;
    }
    const bool own = std::atoll(c.request.get("Userid").c_str()) == acc;
    const std::int64_t diamonds = amount(c, "usergold"), gold = amount(c, "gamecoin");
    bool anyGrant = diamonds > 0 || gold > 0 || c.request.has("VipLv");
    for (const auto& k : kBagKeys) anyGrant = anyGrant || amount(c, k.key) > 0;
    if (!own || (anyGrant && !c.config.allowGrants)) {
        c.result = kRefused;
        return;
    }
    // Every cost must be held before any is taken.
    if (r->i(0) + std::min<std::int64_t>(diamonds, 0) < 0 || r->i(1) + std::min<std::int64_t>(gold, 0) < 0) {
        c.result = kRefused;
        return;
    }
    for (const auto& k : kBagKeys)
        if (amount(c, k.key) < 0 && role::bagCount(c.db, acc, k.goods) + amount(c, k.key) < 0) {
            c.result = kRefused;
            return;
        }
    role::changeWallet(c.db, acc, {.gold = gold, .diamonds = diamonds});
    for (const auto& k : kBagKeys)
        if (const std::int64_t n = amount(c, k.key); n != 0) {
            role::addGoods(c.db, acc, k.goods, n);
            growth::setAside(c.db, acc, k.goods, -n);  // paid towards the growth step that follows
        }
    if (c.request.has("VipLv")) {
        const int level = std::clamp(std::atoi(c.request.get("VipLv").c_str()), 0, services::kTopVip);
        c.db.run("UPDATE role SET vip = ? WHERE account_id = ?", {std::int64_t{level}, acc});
    }
}
}  // namespace

void registerGrants(ActionRegistry& r) {
    r.add(10000, role::withIncome(stated));
}

}  // namespace orl::server
