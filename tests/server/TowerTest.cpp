// The trial tower's rules (2015): a floor won climbs and pays gems and gold, a
// reset back to floor 1 for diamonds, the one-key climb to the best floor.
#include "server/ModesFixture.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct TowerState {
    std::int32_t now = 0, best = 0, power = 0, resets = 0;
};

struct Tower : ModesFixture {
    static TowerState read(Parsed& p) { return {p.i32(), p.i32(), p.i32(), p.i32()}; }
    TowerState look(const Keys& keys = {}) {
        Parsed p = ask(2015, keys);
        return read(p);
    }
    std::int64_t gems(int grade) { return role::bagCount(world.db(), account, 1607 + grade); }
};
}  // namespace

TEST_F(Tower, AWonFloorClimbsAndPaysItsGemsAndGold) {
    EXPECT_EQ(look().now, 1);
    strongTeam();
    const std::int64_t gold = column("gold");
    for (int floor = 1; floor <= 5; ++floor) {
        Parsed p = ask(2015, {{"next", std::to_string(floor)}});
        const TowerState t = read(p);
        ASSERT_TRUE(p.battle()) << floor;
        EXPECT_EQ(t.now, floor + 1);
        std::vector<std::int32_t> won;
        won.reserve(5);
        for (int k = 0; k < 5; ++k) won.push_back(p.i32());
        EXPECT_EQ(p.i32(), floor * 1000);
        EXPECT_EQ(won,
                  floor == 5 ? (std::vector<std::int32_t>{1, 1, 0, 0, 0}) : (std::vector<std::int32_t>{1, 0, 0, 0, 0}));
        EXPECT_TRUE(p.done());
    }
    EXPECT_EQ(gems(1), 5);
    EXPECT_EQ(gems(2), 1);
    EXPECT_EQ(column("gold") - gold, 15'000);
    // Another floor than the current one is refused without a fight.
    Parsed wrong = ask(2015, {{"next", "3"}});
    EXPECT_EQ(wrong.result, 10000);
    read(wrong);
    EXPECT_TRUE(wrong.done());
}

TEST_F(Tower, AResetCostsAHundredDiamondsAndOneKeyClimbsBackForAVip) {
    look();
    world.db().run("UPDATE tower SET now_floor = 8, best_floor = 8 WHERE account_id = ?", {account});
    set("diamonds = 150");
    TowerState t = look({{"UserRefresh", "true"}});
    EXPECT_EQ(t.now, 1);
    EXPECT_EQ(t.best, 8);
    EXPECT_EQ(t.resets, 0);
    EXPECT_EQ(column("diamonds"), 50);
    EXPECT_EQ(ask(2015, {{"UserRefresh", "true"}}).result, 10000);  // none left today

    Parsed refused = ask(2015, {{"OneKey", "true"}});  // VIP 0
    EXPECT_EQ(refused.result, 10000);
    set("vip = 2");
    Parsed p = ask(2015, {{"OneKey", "true"}});
    t = read(p);
    EXPECT_EQ(t.now, 8);
    ASSERT_EQ(p.u8(), 1);
    std::vector<std::int32_t> won;
    won.reserve(5);
    for (int k = 0; k < 5; ++k) won.push_back(p.i32());
    EXPECT_EQ(won, (std::vector<std::int32_t>{7, 1, 0, 0, 0}));  // floors 1 to 7
    EXPECT_EQ(p.i32(), 28'000);
    EXPECT_EQ(gems(1), 7);
    // The next day brings resets again.
    clock.advance(86'400'000);
    EXPECT_EQ(look().resets, 1);
}
