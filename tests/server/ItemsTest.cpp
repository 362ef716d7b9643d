// The tavern, exchange, bag, shop, gem workshop and team equipment against their
// real rules: what each reply carries, what the database keeps, and the refusals.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ServerFixture.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = s.find(',', at);
        out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) return out;
        at = next + 1;
    }
}

struct Tavern {
    std::int32_t coin1, coin10, pay1, pay10;
    std::string ids;
    std::int32_t stones, medals;
};

struct Items : ServerFixture {
    std::int64_t acc = 1;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logIn()); }
    Tavern tavern(Parsed p) {
        Tavern t{p.i32(), p.i32(), p.i32(), p.i32(), p.text(), p.i32(), p.i32()};
        EXPECT_TRUE(p.done());
        return t;
    }
    Tavern draw(int coin, int gold, int expect = 0) {
        Parsed p = ask(2007, {{"coin", std::to_string(coin)}, {"gold", std::to_string(gold)}});
        EXPECT_EQ(p.result, expect);
        if (p.result != 0) return {};
        return tavern(p);
    }
    std::int64_t column(const char* name) { return world.db().one(std::string("SELECT ") + name + " FROM role")->i(0); }
    void set(const char* name, std::int64_t v) { world.db().run(std::string("UPDATE role SET ") + name + " = ?", {v}); }
    std::int64_t partners() { return world.db().one("SELECT COUNT(*) FROM partner")->i(0); }
    std::int64_t bag(int goods) { return role::bagCount(world.db(), acc, goods); }
    void give(int goods, std::int64_t n) { role::addGoods(world.db(), acc, goods, n); }
};

TEST_F(Items, ANewPlayerAffordsTheFirstGoldDrawAndPricesRiseWithTheDay) {
    const Tavern enter = draw(0, 0);
    EXPECT_EQ(enter.ids, "");
    EXPECT_EQ(enter.pay1, 100);
    EXPECT_EQ(enter.pay10, 900);
    ASSERT_LE(enter.coin1, column("gold"));
    const std::int64_t gold = column("gold");
    const Tavern one = draw(1, 0);
    EXPECT_EQ(column("gold"), gold - enter.coin1);
    EXPECT_GT(one.coin1, enter.coin1);
    ASSERT_EQ(split(one.ids).size(), 2u);  // one id and the trailing comma
    EXPECT_EQ(partners(), 2);
    EXPECT_EQ(world.db().one("SELECT slot FROM partner ORDER BY id DESC")->i(0), -1);  // resting
    // The next day starts at the first price again.
    clock.advance(86'400'000);
    EXPECT_EQ(draw(0, 0).coin1, enter.coin1);
}

TEST_F(Items, EachDrawPaysItsOwnCurrencyAndShortBalancesAreRefused) {
    set("gold", 0);
    set("diamonds", 950);
    draw(1, 0, 2007);
    draw(0, 10, 0);
    EXPECT_EQ(column("diamonds"), 50);
    draw(0, 1, 2007);
    const Tavern t = draw(0, 0);
    give(1617, t.coin10);
    const Tavern ten = draw(10, 0);
    EXPECT_EQ(ten.medals, 0);
    EXPECT_EQ(split(ten.ids).size(), 11u);
    EXPECT_EQ(partners(), 21);
    draw(10, 0, 2007);
}

TEST_F(Items, ATenDrawForDiamondsHoldsAPurpleAndTheRosterStopsAtSeventy) {
    for (int round = 0; round < 5; ++round) {
        set("diamonds", 900);
        const Tavern t = draw(0, 10);
        bool purple = false;
        for (const auto& id : split(t.ids))
            if (!id.empty()) purple = purple || std::stoi(id) / 100 >= 4;
        EXPECT_TRUE(purple) << t.ids;
    }
    EXPECT_EQ(partners(), 51);
    set("diamonds", 100000);
    draw(0, 10);
    EXPECT_EQ(partners(), 61);
    draw(0, 10, 2006);
    EXPECT_EQ(column("diamonds"), 100000 - 900);  // nothing taken for a refusal
    EXPECT_EQ(partners(), 61);
}

struct Exchange {
    std::int32_t stones, flash;
    std::vector<std::string> slots;
    std::vector<std::vector<std::string>> rows;
    std::int32_t common, flashTimes;
};

Exchange readExchange(Parsed p) {
    Exchange e;
    e.stones = p.i32();
    e.flash = p.i32();
    e.slots = split(p.text());
    for (int k = 0; k < 4; ++k) e.rows.push_back(split(p.text()));
    e.common = p.i32();
    e.flashTimes = p.i32();
    EXPECT_TRUE(p.done());
    return e;
}

TEST_F(Items, AnExchangeTakesItsSlotAndTheDaysCountThenRefusesWithoutABody) {
    give(1601, 2500);
    Exchange e = readExchange(ask(2008));
    ASSERT_EQ(e.slots.size(), 12u);
    EXPECT_EQ(e.common, 1);
    EXPECT_EQ(e.flashTimes, 1);
    for (int row = 0; row < 4; ++row) {
        ASSERT_EQ(e.rows[row].size(), 3u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(e.slots[row * 3 + k], e.rows[row][k]);
    }
    EXPECT_EQ(std::set<std::string>(e.rows[1].begin(), e.rows[1].end()).size(), 3u);  // three different purples
    const std::string purple = e.rows[1][0];
    Exchange after = readExchange(ask(2008, {{"ExchangeID", purple}, {"RoleBlueNum", "4"}}));
    EXPECT_EQ(after.stones, 500);
    EXPECT_EQ(after.slots[3], "");        // taken
    EXPECT_EQ(after.rows[1][0], purple);  // the id stays in its row
    EXPECT_EQ(after.common, 0);
    EXPECT_EQ(partners(), 2);
    // A second exchange of the day, a taken slot and a wrong id are refused with no body.
    for (const auto& keys : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"ExchangeID", after.rows[0][0]}, {"RoleBlueNum", "1"}},
             {{"ExchangeID", purple}, {"RoleBlueNum", "4"}},
             {{"ExchangeID", "999"}, {"RoleBlueNum", "12"}}}) {
        Parsed p = ask(2008, keys);
        EXPECT_NE(p.result, 0);
        EXPECT_TRUE(p.body.empty());
    }
    EXPECT_EQ(bag(1601), 500);
    // Flash gold is paid in its own stones, with its own count.
    give(1627, 5000);
    Exchange flash = readExchange(ask(2008, {{"ExchangeID", after.rows[3][2]}, {"RoleBlueNum", "12"}}));
    EXPECT_EQ(flash.flash, 0);
    EXPECT_EQ(flash.flashTimes, 0);
}

struct BagReply {
    std::string partners;
    std::int32_t items, open;
    std::string gainedIds, gainedCounts;
    std::vector<std::array<std::int32_t, 3>> rows;
};

BagReply readBag(Parsed p) {
    BagReply b;
    b.partners = p.text();
    b.items = p.i32();
    b.open = p.i32();
    b.gainedIds = p.text().substr(2);
    b.gainedCounts = p.text().substr(2);
    const std::int32_t n = p.i32();
    for (std::int32_t k = 0; k < n; ++k) {
        p.i32();  // the record's length
        std::array<std::int32_t, 3> r{p.i32(), p.i32(), p.i32()};
        b.rows.push_back(r);
    }
    EXPECT_TRUE(p.done());
    return b;
}

TEST_F(Items, TheBagUsesItemsWithTheirEffectsAndOpensRowsForDiamonds) {
    give(1101, 3);
    give(1629, 2);
    give(1601, 50);  // a counter, not a bag row
    BagReply b = readBag(ask(3053));
    EXPECT_EQ(b.open, 15);
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_EQ(b.rows[0][0], 1101);
    EXPECT_EQ(b.rows[0][1], 3);
    const std::int64_t gold = column("gold");
    b = readBag(ask(3053, {{"PackagePostion", "0"}, {"ItemID", "1101"}, {"ALL", "0"}}));
    EXPECT_EQ(column("gold"), gold + 1000);
    EXPECT_EQ(b.gainedIds, "1101");
    EXPECT_EQ(b.gainedCounts, "1");
    EXPECT_EQ(b.rows[0][1], 2);
    b = readBag(ask(3053, {{"PackagePostion", "1"}, {"ItemID", "1629"}, {"ALL", "1"}}));
    EXPECT_EQ(split(b.partners).size(), 3u);  // two ids and the trailing comma
    EXPECT_EQ(std::stoi(split(b.partners)[0]) / 100, 2);
    EXPECT_EQ(partners(), 3);
    b = readBag(ask(3053, {{"ALL", "2"}}));
    EXPECT_TRUE(b.rows.empty());
    EXPECT_EQ(column("gold"), gold + 3000);
    // Five cells for 100 diamonds, up to 30; without the diamonds the bag stays.
    set("diamonds", 350);
    for (int k = 0; k < 3; ++k) b = readBag(ask(3053, {{"Upgrade", "true"}}));
    EXPECT_EQ(b.open, 30);
    EXPECT_EQ(column("diamonds"), 50);
    b = readBag(ask(3053, {{"Upgrade", "true"}}));
    EXPECT_EQ(b.open, 30);
    EXPECT_EQ(column("diamonds"), 50);
}

TEST_F(Items, AUseTheRosterCannotTakeChangesNothing) {
    for (int k = 0; k < 68; ++k) role::addPartner(world.db(), acc, 201, 1, -1);
    give(1629, 2);
    give(1101, 1);
    const std::int64_t gold = column("gold");
    Parsed p = ask(3053, {{"ALL", "2"}});
    EXPECT_EQ(p.result, 2006);
    EXPECT_EQ(bag(1629), 2);
    EXPECT_EQ(bag(1101), 1);
    EXPECT_EQ(column("gold"), gold);
    EXPECT_EQ(partners(), 69);
    // One card still fits.
    readBag(ask(3053, {{"PackagePostion", "1"}, {"ItemID", "1629"}, {"ALL", "0"}}));
    EXPECT_EQ(partners(), 70);
}

struct ShopReply {
    std::int32_t freshCost, diamonds;
    std::vector<std::string> ids, prices, left, discounts, slots;
    std::int32_t seconds;
};

ShopReply readShop(Parsed p) {
    ShopReply s{p.i32(),         p.i32(),         split(p.text()), split(p.text()),
                split(p.text()), split(p.text()), split(p.text()), p.i32()};
    EXPECT_TRUE(p.done());
    return s;
}

TEST_F(Items, TheShopSellsOnceReplacesAtItsDeadlineAndForDiamonds) {
    set("diamonds", 10000);
    set("gold", 1'000'000);
    ShopReply s = readShop(ask(2017));
    ASSERT_EQ(s.ids.size(), 6u);
    EXPECT_EQ(s.seconds, 7200);
    const int goldPrice = std::stoi(s.prices[5]);
    EXPECT_TRUE(goldPrice < 1000 || goldPrice % 1000 == 0) << goldPrice;
    const int bundle = std::stoi(s.left[0]);
    ShopReply bought = readShop(ask(2017, {{"BuyWare", s.ids[0]}, {"ShopId", s.slots[0]}}));
    EXPECT_EQ(bought.left[0], "0");
    EXPECT_EQ(column("diamonds"), 10000 - std::stoi(s.prices[0]));
    EXPECT_EQ(bag(std::stoi(s.ids[0])), bundle);
    EXPECT_NE(ask(2017, {{"BuyWare", s.ids[0]}, {"ShopId", s.slots[0]}}).result, 0);
    readShop(ask(2017, {{"BuyWare", s.ids[5]}, {"ShopId", s.slots[5]}}));
    EXPECT_EQ(column("gold"), 1'000'000 - goldPrice);
    // The deadline: the seconds count down and never reach 0; then a new offer.
    clock.advance(7'199'500);
    EXPECT_EQ(readShop(ask(2017)).seconds, 1);
    clock.advance(600);
    ShopReply next = readShop(ask(2017));
    EXPECT_EQ(next.seconds, 7200);
    EXPECT_NE(next.slots[0], s.slots[0]);
    EXPECT_NE(next.left, bought.left);
    // A paid replacement keeps the deadline; an old slot id no longer buys.
    const std::int64_t diamonds = column("diamonds");
    ShopReply paid = readShop(ask(2017, {{"Refresh", "1"}}));
    EXPECT_EQ(column("diamonds"), diamonds - next.freshCost);
    EXPECT_EQ(paid.seconds, 7200);
    EXPECT_NE(ask(2017, {{"BuyWare", next.ids[1]}, {"ShopId", next.slots[1]}}).result, 0);
    set("diamonds", 0);
    EXPECT_EQ(ask(2017, {{"Refresh", "1"}}).result, 2017);
}

TEST_F(Items, TheShopRefusesAFullBag) {
    set("diamonds", 10000);
    ShopReply s = readShop(ask(2017));
    // Fill every cell with goods the offer does not hold.
    int filled = 0;
    for (int g : {1301, 1302, 1318, 1615, 1629, 1630, 1631, 1632, 1633, 1634, 1635, 1701, 1702, 1703, 1704, 1705, 1706})
        if (std::find(s.ids.begin(), s.ids.end(), std::to_string(g)) == s.ids.end() && filled < 15) {
            give(g, 1);
            ++filled;
        }
    ASSERT_EQ(filled, 15);
    std::size_t k = 0;
    while (k < 5 && !(std::stoi(s.ids[k]) >= 1301)) ++k;
    if (k == 5) GTEST_SKIP() << "no bag ware in this offer";
    EXPECT_EQ(ask(2017, {{"BuyWare", s.ids[k]}, {"ShopId", s.slots[k]}}).result, 2018);
    EXPECT_EQ(column("diamonds"), 10000);
}

TEST_F(Items, TheWorkshopCraftsFromFiveGemsAndGold) {
    give(1608, 7);
    set("gold", 1500);
    Parsed enter = ask(2030);
    EXPECT_EQ(enter.i32(), 7);
    for (int k = 0; k < 4; ++k) enter.i32();
    EXPECT_EQ(enter.i32(), 1500);
    EXPECT_TRUE(enter.done());
    Parsed made = ask(2030, {{"GamLevel", "B"}});
    ASSERT_EQ(made.result, 0);
    EXPECT_EQ(made.i32(), 2);
    EXPECT_EQ(made.i32(), 1);
    for (int k = 0; k < 3; ++k) made.i32();
    EXPECT_EQ(made.i32(), 500);
    EXPECT_EQ(made.u8(), 1);
    EXPECT_TRUE(made.done());
    EXPECT_EQ(ask(2030, {{"GamLevel", "B"}}).result, 3051);  // two gems left
    give(1608, 3);
    EXPECT_NE(ask(2030, {{"GamLevel", "B"}}).result, 0);  // 500 gold is short
    EXPECT_EQ(bag(1608), 5);
}

std::vector<std::int32_t> gearFields(Parsed p) {
    std::vector<std::int32_t> f;
    f.reserve(31);
    for (int k = 0; k < 31; ++k) f.push_back(p.i32());
    EXPECT_TRUE(p.done());
    return f;
}

TEST_F(Items, TeamEquipmentLevelsAStatUntilItsMaximum) {
    std::vector<std::int32_t> f = gearFields(ask(2031, {{"options", "XG"}}));
    // Levels 12..16, then current bonus, next bonus, next level, gem needs 20..24, gold 25, maxima 26..30.
    EXPECT_EQ(f[13], 0);
    EXPECT_EQ(f[19], 1);
    EXPECT_EQ(f[20], 1);
    EXPECT_EQ(f[21], 0);  // one grade-1 gem and nothing else
    EXPECT_EQ(ask(2031, {{"Upgrade", "true"}, {"options", "XG"}}).result, 2033);
    give(1608, 1);
    set("gold", f[25]);
    Parsed up = ask(2031, {{"Upgrade", "true"}, {"options", "XG"}});
    ASSERT_EQ(up.result, 2032);
    f = gearFields(up);
    EXPECT_EQ(f[0], 0);   // gold spent
    EXPECT_EQ(f[3], 3);   // initiative bonus
    EXPECT_EQ(f[13], 1);  // the initiative level
    EXPECT_EQ(bag(1608), 0);
    world.db().run("UPDATE team_gear SET xg = 50");
    f = gearFields(ask(2031, {{"options", "XG"}}));
    EXPECT_EQ(f[19], 50);  // the next level stays at the maximum
    EXPECT_EQ(f[17], f[18]);
    int needs = 0;
    for (int k = 20; k < 25; ++k) needs += f[k];
    EXPECT_EQ(needs, 0);
    EXPECT_EQ(ask(2031, {{"Upgrade", "true"}, {"options", "XG"}}).result, 2031);
    EXPECT_NE(ask(2031, {{"options", "QQ"}}).result, 0);
}

}  // namespace
