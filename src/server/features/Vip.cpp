// VIP gifts (9102): the state of the player's packages and daily box, and their
// claims: a package of a level up to the player's own once, the box of his own
// level once a day.

#include <fmt/format.h>

#include <algorithm>

#include "server/core/Actions.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr std::int32_t kRefused = 10000;
constexpr int kClaimBox = 1, kClaimPackage = 2;
constexpr int kFirstGem = 1608, kLastGemStep = 4, kHeroStone = 1601, kPotion = 1212;
}  // namespace

namespace services {
// What the package and the daily box of a level hold; the VIP pages describe the same.
Goods vipPackage(int level) {
    // The gem's id rises by one every three levels, up to four steps. Level 7 gives 350 diamonds,
    // 700,000 gold and 12 of 1610; from level 12 on the id stays at 1612. Ids and counts pair up
    // by position.
    return Goods{{kDiamonds, kGold, kFirstGem + std::min(level / 3, kLastGemStep)},
                 {50LL * level, 100000LL * level, level + 5LL}};
}
Goods vipBox(int level) {
    // Level 3 gives 60,000 gold, 30 of 1601 and 3 of 1212.
    return Goods{{kGold, kHeroStone, kPotion}, {20000LL * level, 10LL * level, level}};
}
}  // namespace services

namespace {
// Reads the level and the claims from the database again, so after a claim the reply already
// includes it. got is what this request granted, and stays empty for a plain look or a refusal.
void writeState(ActionContext& c, const services::Goods& got) {
    const std::int64_t acc = c.session.account;
    auto r = c.db.one("SELECT vip, vip_exp FROM role WHERE account_id = ?", {acc});
    const std::int64_t vip = r ? r->i(0) : 0;
    std::string packages;
    // Builds a list such as "vip1,vip3" of the packages already claimed, in order of level.
    for (const Row& p : c.db.query("SELECT level FROM vip_claim WHERE account_id = ? AND kind = ? ORDER BY level",
                                   {acc, std::int64_t{kClaimPackage}}))
        packages += fmt::format("{}vip{}", packages.empty() ? "" : ",", p.i(0));
    const bool boxOpen = vip > 0 && !c.db.one("SELECT 1 FROM vip_claim WHERE account_id = ? AND kind = ? AND day = ?",
                                              {acc, std::int64_t{kClaimBox}, services::dayOf(c.clock.nowMs())});
    c.out.i32(static_cast<std::int32_t>(vip))
        .i32(static_cast<std::int32_t>(r ? r->i(1) : 0))
        .text(packages)
        .i32(boxOpen ? 1 : 0)
        .text(got.idsText())
        .text(got.countsText());
}

void vip(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    services::Goods got;
    if (c.request.has("Get")) {
        auto r = c.db.one("SELECT vip FROM role WHERE account_id = ?", {acc});
        // A missing role counts as level 0, for which both kinds of claim are refused.
        const int level = r ? static_cast<int>(r->i(0)) : 0;
        const int kind = std::atoi(c.request.get("Get").c_str());
        const std::int64_t today = services::dayOf(c.clock.nowMs());
        services::Goods goods;
        bool allowed = false;
        int claimLevel = 0;
        if (kind == kClaimPackage) {
            claimLevel = std::atoi(c.request.get("GetLV").c_str());
            // Each level from 1 to the player's own can be claimed once, in any order. Text that
            // is not a number gives 0 and fails the lower bound.
            allowed = claimLevel >= 1 && claimLevel <= level &&
                      !c.db.one("SELECT 1 FROM vip_claim WHERE account_id = ? AND kind = ? AND level = ?",
                                {acc, std::int64_t{kClaimPackage}, std::int64_t{claimLevel}});
            if (allowed) goods = services::vipPackage(claimLevel);
        } else if (kind == kClaimBox) {
            claimLevel = level;
            // The test looks at the day and not at the level, so rising a level after opening the
            // box does not open a second one that day.
            allowed = level >= 1 && !c.db.one("SELECT 1 FROM vip_claim WHERE account_id = ? AND kind = ? AND day = ?",
                                              {acc, std::int64_t{kClaimBox}, today});
            if (allowed) goods = services::vipBox(level);
        }
        // The bag is checked before the claim is recorded; otherwise a full bag would use up the
        // claim without room for the goods. This path returns without writing the state.
        if (allowed && services::bagFullFor(c.db, acc, goods)) {
            c.result = 2000;  // the bag is full
            return;
        }
        if (!allowed) {
            c.result = kRefused;
        } else {
            // A package is stored with day 0, so the primary key allows one row per level for
            // good. A box carries today's day, which frees it again tomorrow.
            c.db.run("INSERT INTO vip_claim(account_id, kind, level, day) VALUES (?, ?, ?, ?)",
                     {acc, std::int64_t{kind}, std::int64_t{claimLevel}, kind == kClaimBox ? today : 0});
            services::grant(c.db, acc, goods);
            got = goods;
        }
    }
    writeState(c, got);
}
}  // namespace

void registerVip(ActionRegistry& r) {
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS vip_claim (
  account_id INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  level INTEGER NOT NULL,
  day INTEGER NOT NULL,
  PRIMARY KEY (account_id, kind, level, day)))");
    r.add(9102, vip);
}

}  // namespace orl::server
