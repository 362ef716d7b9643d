// The school's rules (3051): each hit spends its glove and pays an award that the
// wallet holds; a knock-out pays more, stands the figure up and gives steel gloves.
#include "server/ModesFixture.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct SchoolState {
    std::int32_t free = 0, steel = 0, health = 0;
    std::string award, count;
};

struct School : ModesFixture {
    SchoolState hit(const std::string& kind) {
        Parsed p = ask(3051, {{"IsLottery", kind}});
        if (p.result != 0) return {-1, -1, -1, "", ""};
        SchoolState s;
        s.free = p.i32();
        s.steel = p.i32();
        s.award = p.text();
        s.count = p.text();
        s.health = p.i32();
        EXPECT_TRUE(p.done());
        return s;
    }
};
}  // namespace

TEST_F(School, EachHitSpendsAGlovePaysItsAwardAndAKnockOutGivesSteelGloves) {
    const SchoolState start = hit("0");
    EXPECT_EQ(start.free, 20);
    EXPECT_EQ(start.steel, 0);
    EXPECT_EQ(start.health, 100);
    EXPECT_EQ(start.award, "");
    EXPECT_EQ(ask(3051, {{"IsLottery", "2"}}).result, 3051);

    const std::int64_t gold = column("gold"), diamonds = column("diamonds");
    const SchoolState one = hit("1");
    EXPECT_EQ(one.free, 19);
    EXPECT_EQ(one.health, 99);
    ASSERT_EQ(one.award, "1606");
    EXPECT_EQ(column("gold") - gold, std::stoi(one.count));
    const SchoolState two = hit("1");
    ASSERT_EQ(two.award, "1605");
    EXPECT_EQ(column("diamonds") - diamonds, std::stoi(two.count));

    world.db().run("UPDATE school SET health = 1 WHERE account_id = ?", {account});
    const std::int64_t before = column("diamonds");
    const SchoolState out = hit("1");
    EXPECT_EQ(out.health, 100);
    EXPECT_EQ(out.steel, 3);
    EXPECT_EQ(out.award, "1605");
    EXPECT_EQ(column("diamonds") - before, std::stoi(out.count));
    const SchoolState steel = hit("2");
    EXPECT_EQ(steel.steel, 2);
    EXPECT_EQ(steel.health, 97);
}

TEST_F(School, NoFreeGloveRefusesAndANewDayRefillsThem) {
    hit("0");
    world.db().run("UPDATE school SET free_gloves = 0 WHERE account_id = ?", {account});
    EXPECT_EQ(ask(3051, {{"IsLottery", "1"}}).result, 10000);
    clock.advance(86'400'000);
    EXPECT_EQ(hit("0").free, 20);
}
