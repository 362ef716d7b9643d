// The mode hub's reply (2020): the six hint flags in their wire order, the
// wallet, the team's stats, power and life, all from the stored role.
#include "server/ModesFixture.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct ModeHub : ModesFixture {
    void TearDown() override {
        for (int m = 0; m < 6; ++m) modes::setHint(m, {});
    }
};
}  // namespace

TEST_F(ModeHub, TellsTheWalletStatsPowerAndLifeOfTheStoredTeam) {
    set("gold = 4321, diamonds = 77");
    world.db().run("UPDATE partner SET level = 20 WHERE account_id = ?", {account});
    Parsed p = ask(2020);
    ASSERT_EQ(p.result, 0);
    for (int k = 0; k < 6; ++k) p.i32();
    EXPECT_EQ(p.i32(), 4321);
    EXPECT_EQ(p.i32(), 77);
    const battle::TeamStats stats = modes::teamStats(world.db(), account);
    // One tier-4 partner of level 20: every stat is above zero.
    EXPECT_EQ(p.i32(), stats.initiative);
    EXPECT_EQ(p.i32(), stats.armour);
    EXPECT_EQ(p.i32(), stats.dodge);
    EXPECT_EQ(p.i32(), stats.superArmour);
    EXPECT_GT(stats.initiative, 0);
    EXPECT_GT(stats.dodge, 0);
    const std::int64_t power = role::teamPower(world.db(), account, world.config().tablesDir);
    EXPECT_EQ(p.i32(), power);
    EXPECT_EQ(p.i32(), power * modes::kLifePerPower);
    EXPECT_TRUE(p.done());
}

TEST_F(ModeHub, PutsEachModesHintAtItsWirePlace) {
    // The wire order is arena, farm, valley, ladder, tower, school.
    for (int m = 0; m < 6; ++m) modes::setHint(m, [m](ActionContext&) { return 10 + m; });
    Parsed p = ask(2020);
    std::vector<std::int32_t> flags;
    flags.reserve(6);
    for (int k = 0; k < 6; ++k) flags.push_back(p.i32());
    EXPECT_EQ(flags, (std::vector<std::int32_t>{10, 11, 13, 15, 14, 12}));
}

TEST_F(ModeHub, TheFarmsDotWaitsForARipeTreeAndTheLaddersForAnAttempt) {
    auto flags = [&] {
        Parsed p = ask(2020);
        std::vector<std::int32_t> f;
        f.reserve(6);
        for (int k = 0; k < 6; ++k) f.push_back(p.i32());
        return f;  // arena, farm, valley, ladder, tower, school
    };
    set("max_map = 19");
    world.db().run("INSERT INTO farm_plot(account_id, plot, kind, planted_ms) VALUES (?, 1, 1, ?)",
                   {account, clock.nowMs() - 14'400'000 + 1000});
    EXPECT_EQ(flags()[1], 0);  // a second short of ripe
    clock.advance(1000);
    EXPECT_EQ(flags()[1], 1);
    EXPECT_EQ(flags()[3], 1);  // a ladder never looked at
    ask(3003);
    world.db().run("UPDATE ladder SET attempts = 0 WHERE account_id = ?", {account});
    EXPECT_EQ(flags()[3], 0);
}

TEST_F(ModeHub, TheGoldThatRepliesTellOrSpendIncludesTheIncomeEarnedMeanwhile) {
    // The game's top bar counts the income every second; a reply that tells the
    // wallet must not take back what the player watched it count.
    constexpr std::int64_t kIdleMs = 60'000;
    const std::int64_t earned = role::goldPerSecond(1) * kIdleMs / 1000;
    set("gold = 700, map = 1");
    clock.advance(kIdleMs);
    Parsed hub = ask(2020);
    ASSERT_EQ(hub.result, 0);
    for (int k = 0; k < 6; ++k) hub.i32();
    EXPECT_EQ(hub.i32(), 700 + earned);
    // The tavern's first gold draw costs 1000: the stored 800 falls short, the
    // income of the idle minute makes it up.
    set("gold = 800");
    clock.advance(kIdleMs);
    ASSERT_GE(800 + earned, 1000);
    EXPECT_EQ(ask(2007, {{"coin", "1"}, {"gold", "0"}}).result, 0);
    EXPECT_EQ(column("gold"), 800 + earned - 1000);
}
