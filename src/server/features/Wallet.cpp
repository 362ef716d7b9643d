// The account refresh (2120): the wallet as the server holds it.

#include "server/core/Actions.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kHeroStone = 1601, kSoulRing = 1602, kFirstGem = 1608, kMedal = 1617, kWood = 1618, kFlashStone = 1627;

// The reply is positional: gold as 64 bits, then 32-bit fields in the order written here, so
// moving one shifts what the client reads after it.
void accountRefresh(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Runs before the SELECT so that the row read next already includes whatever this adds.
    role::creditIncome(c.db, acc, c.clock.nowMs());
    auto r = c.db.one("SELECT gold, diamonds, vip, vip_exp, max_map FROM role WHERE account_id = ?", {acc});
    if (!r) {
        c.result = code::kFailed;
        return;
    }
    const auto count = [&](int goods) { return static_cast<std::int32_t>(role::bagCount(c.db, acc, goods)); };
    c.out.i64(r->i(0))
        .i32(static_cast<std::int32_t>(r->i(1)))
        .i32(static_cast<std::int32_t>(r->i(2)))
        .i32(static_cast<std::int32_t>(r->i(3)))
        .i32(count(kMedal))
        .i32(count(kWood))
        .i32(count(kSoulRing))
        .i32(count(kHeroStone))
        .i32(count(kFlashStone));
    // The gem grades have consecutive goods ids, 1608 to 1612.
    for (int k = 0; k < 5; ++k) c.out.i32(count(kFirstGem + k));
    // Column 4 is max_map; the deploy cap is worked out from it on each refresh.
    c.out.i32(0).i32(role::deployCap(static_cast<int>(r->i(4))));
}
}  // namespace

void registerWallet(ActionRegistry& r) {
    r.add(2120, accountRefresh);
}

}  // namespace orl::server
