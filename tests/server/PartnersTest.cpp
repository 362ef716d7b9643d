// The partner actions against the real rules: roster, deploy and rest, the
// formation order, experience items, strengthening and break-through with a
// stated deduction, dismissal and inheritance, all read back from the database.
#include <gtest/gtest.h>

#include <array>

#include "ServerFixture.h"
#include "server/features/Growth.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
constexpr const char* kTables = ORL_CONTENT_DIR "/xml";

struct Record {
    std::int32_t templateId = 0, power = 0, breach = 0, equipment = 0, level = 0, position = 0;
    std::string id;
    bool deployed = false;
};
struct Roster {
    std::int32_t deployed = 0, cap = 0, power = 0, gold = 0, diamonds = 0;
    std::string items;
    std::vector<Record> records;
    std::array<std::int32_t, 4> stats{};  // initiative, armour, dodge, super armour
    const Record* find(const std::string& id) const {
        for (const auto& r : records)
            if (r.id == id) return &r;
        return nullptr;
    }
};

struct Partners : ServerFixture {
    std::string first;  // the partner the role was created with

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logIn());
        first = std::to_string(world.db().one("SELECT id FROM partner")->i(0));
    }
    Roster roster(const Keys& keys = {}) {
        Parsed p = ask(2000, keys);
        Roster r;
        r.deployed = p.i32(), r.cap = p.i32(), r.power = p.i32(), r.gold = p.i32(), r.diamonds = p.i32();
        r.items = p.text();
        const int n = p.i32();
        for (int k = 0; k < n; ++k) {
            Record rec;
            p.i32();  // the record's length
            rec.templateId = p.i32();
            rec.id = std::to_string(p.take(8));
            p.take(8), p.take(8);
            rec.power = p.i32(), rec.breach = p.i32(), rec.equipment = p.i32();
            rec.deployed = p.take(1) != 0;
            rec.level = p.i32(), rec.position = p.i32();
            r.records.push_back(rec);
        }
        for (auto& v : r.stats) v = p.i32();
        return r;
    }
    std::string add(int templateId, int level = 1) {
        return std::to_string(role::addPartner(world.db(), 1, templateId, level, -1));
    }
    std::int64_t bag(int goods) { return role::bagCount(world.db(), 1, goods); }
    void give(int goods, std::int64_t n) { role::addGoods(world.db(), 1, goods, n - bag(goods)); }
    std::int64_t column(const char* name) { return world.db().one(std::string("SELECT ") + name + " FROM role")->i(0); }
    void wallet(std::int64_t gold, std::int64_t diamonds) {
        world.db().run("UPDATE role SET gold = ?, diamonds = ?", {gold, diamonds});
    }
    Parsed step(const std::string& kind, const std::string& id, std::int64_t diamonds = 0) {
        Keys k{{"Equipinfo", kind}, {"UserRoleID", id}};
        if (diamonds) k.emplace_back("usergold", std::to_string(diamonds));
        return ask(2005, k);
    }
};
}  // namespace

TEST_F(Partners, DeployRestAndTheFormationOrderPersist) {
    world.db().run("UPDATE role SET max_map = 4");  // cap 4
    const std::string a = add(101), b = add(205), c = add(310), d = add(420);
    for (const auto& id : {a, b, c}) EXPECT_EQ(ask(2001, {{"UserRoleID", id}}).result, 0);
    Roster r = roster();
    EXPECT_EQ(r.deployed, 4);
    EXPECT_EQ(r.cap, 4);
    EXPECT_EQ(ask(2001, {{"UserRoleID", d}}).result, 10000);  // the cap is reached
    // A rest leaves a gap that the next deploy fills, as the client's model does.
    EXPECT_EQ(ask(2001, {{"UserRoleID", a}}).result, 0);
    EXPECT_EQ(ask(2001, {{"UserRoleID", d}}).result, 0);
    r = roster();
    EXPECT_EQ(r.find(d)->position, 2);
    EXPECT_EQ(r.find(c)->position, 4);
    EXPECT_FALSE(r.find(a)->deployed);
    std::int32_t sum = 0;
    for (const auto& rec : r.records)
        if (rec.deployed) sum += rec.power;
    EXPECT_EQ(r.power, sum);

    // A save needs exactly the deployed partners at 1..n.
    EXPECT_EQ(ask(2003, {{"UserRoleID", c + "," + first}}).result, 10000);
    EXPECT_EQ(ask(2003, {{"UserRoleID", c + "," + first + "," + b + "," + d}, {"ReplacePostion", "1,2,3,3"}}).result,
              10000);
    EXPECT_EQ(ask(2003, {{"UserRoleID", c + "," + first + "," + b + "," + a}, {"ReplacePostion", "1,2,3,4"}}).result,
              10000);  // a rests
    EXPECT_EQ(ask(2003, {{"UserRoleID", c + "," + first + "," + b + "," + d}, {"ReplacePostion", "1,2,3,4"}}).result,
              100);
    r = roster();
    EXPECT_EQ(r.find(c)->position, 1);
    EXPECT_EQ(r.find(d)->position, 4);

    // The team always keeps one partner.
    for (const auto& id : {c, b, d}) EXPECT_EQ(ask(2001, {{"UserRoleID", id}}).result, 0);
    EXPECT_EQ(ask(2001, {{"UserRoleID", first}}).result, 10000);
    EXPECT_EQ(roster().deployed, 1);
    EXPECT_EQ(ask(2001, {{"UserRoleID", "123"}}).result, 10000);  // not the player's
}

TEST_F(Partners, ExperienceItemsRaiseLevelsUpToTheCap) {
    give(1217, 3);
    give(1210, 1);
    Roster r = roster({{"UserroleID", first}, {"ItemID", "1217"}});
    EXPECT_EQ(r.items, "1,0,0,0,0,0,0,2");
    EXPECT_GT(r.find(first)->level, 10);
    world.db().run("UPDATE partner SET level = 100");
    r = roster({{"UserroleID", first}, {"ItemID", "1217"}});
    EXPECT_EQ(r.find(first)->level, 100);
    EXPECT_EQ(bag(1217), 2);                              // nothing spent at the cap
    roster({{"UserroleID", first}, {"ItemID", "1601"}});  // not an experience item
    roster({{"UserroleID", "999"}, {"ItemID", "1210"}});  // not the player's
    EXPECT_EQ(bag(1210), 1);
}

TEST_F(Partners, StrengtheningWithStockAndWithDiamondsForTheShortfall) {
    wallet(100000, 100);
    give(growth::kWood, 100);
    give(growth::kFirstGem, 3);
    // Level 0 needs 8000 gold, 50 wood and one gem of grade 1.
    EXPECT_EQ(step("Equipment", first).result, 2004);
    EXPECT_EQ(bag(growth::kWood), 50);
    EXPECT_EQ(bag(growth::kFirstGem), 2);
    EXPECT_EQ(column("gold"), 92000);
    // Level 1 needs 50 wood and 2 gems; with 45 wood the 5 missing cost 2 diamonds,
    // and the client first states the part it owns.
    give(growth::kWood, 45);
    EXPECT_EQ(step("Equipment", first).result, 10000);  // short and nothing paid
    EXPECT_EQ(ask(10000, {{"Userid", "1"}, {"wood", "-45"}, {"gam1", "-2"}}).result, 0);
    EXPECT_EQ(bag(growth::kWood), 0);
    EXPECT_EQ(step("Equipment", first, 3).result, 10000);  // a wrong price: all given back
    EXPECT_EQ(bag(growth::kWood), 45);
    EXPECT_EQ(bag(growth::kFirstGem), 2);
    EXPECT_EQ(ask(10000, {{"Userid", "1"}, {"wood", "-45"}, {"gam1", "-2"}}).result, 0);
    EXPECT_EQ(step("Equipment", first, 2).result, 2004);
    EXPECT_EQ(bag(growth::kWood), 0);
    EXPECT_EQ(bag(growth::kFirstGem), 0);
    EXPECT_EQ(column("diamonds"), 98);
    EXPECT_EQ(column("gold"), 82000);
    Parsed info = ask(2004, {{"UserRoleID", first}});
    info.i32(), info.i32();
    EXPECT_EQ(info.i32(), roster().find(first)->power);
    EXPECT_EQ(info.i32(), 0);
    EXPECT_EQ(info.i32(), 2);
}

TEST_F(Partners, TheStatedDeductionIsCheckedBeforeAnythingMoves) {
    give(growth::kWood, 10);
    give(growth::kMedal, 4);
    const struct {
        Keys keys;
        int result;
    } cases[] = {
        {{{"Userid", "1"}, {"wood", "5"}}, 10000},                        // a grant, not a deduction
        {{{"Userid", "1"}, {"wood", "-11"}}, 10000},                      // beyond stock
        {{{"Userid", "2"}, {"wood", "-1"}}, 10000},                       // another account
        {{{"Userid", "1"}, {"ScoreNum", "-4"}, {"wood", "-99"}}, 10000},  // one bad amount stops all
        {{{"Userid", "1"}, {"usergold", "99999"}}, 10000},                // no deduction key
    };
    for (const auto& c : cases) EXPECT_EQ(ask(10000, c.keys).result, c.result);
    EXPECT_EQ(bag(growth::kWood), 10);
    EXPECT_EQ(bag(growth::kMedal), 4);
    EXPECT_EQ(ask(10000, {{"Userid", "1"}, {"ScoreNum", "-4"}, {"wood", "0"}}).result, 0);
    EXPECT_EQ(bag(growth::kMedal), 0);
}

TEST_F(Partners, BreakThroughNeedsLevel31AndTakes30Levels) {
    wallet(1'000'000, 0);
    give(growth::kSoulRing, 1);
    give(growth::kMedal, 2);
    give(growth::kFirstGem, 5);
    world.db().run("UPDATE partner SET level = 30");
    EXPECT_EQ(step("Breach", first).result, 10000);
    EXPECT_EQ(bag(growth::kSoulRing), 1);
    world.db().run("UPDATE partner SET level = 31");
    EXPECT_EQ(step("Breach", first).result, 2004);
    const Record r = *roster().find(first);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.breach, 1);
    EXPECT_EQ(column("gold"), 900000);
    const auto base = growth::templateBase(kTables, 401);
    EXPECT_EQ(r.power, base.base + base.grow * 30 + 1375);
}

TEST_F(Partners, DismissalTakesOnlyRestingPartnersAndGivesStones) {
    const std::string white = add(101), purple = add(430), flash = add(575);
    Parsed p = ask(2002, {{"UserRoleID", white + "," + first}});  // first is deployed
    EXPECT_EQ(p.result, 10000);
    EXPECT_TRUE(p.body.empty());
    EXPECT_EQ(roster().records.size(), 4u);
    EXPECT_EQ(ask(2002, {{"UserRoleID", ""}}).result, 10000);
    EXPECT_EQ(ask(2002, {{"UserRoleID", white + "," + white}}).result, 10000);
    p = ask(2002, {{"UserRoleID", white + "," + purple + "," + flash}});
    EXPECT_EQ(p.result, 0);
    p.i32();
    EXPECT_EQ(p.i32(), 11);
    EXPECT_EQ(p.i32(), 1);
    EXPECT_EQ(bag(1601), 11);
    EXPECT_EQ(bag(1627), 1);
    EXPECT_EQ(roster().records.size(), 1u);
}

TEST_F(Partners, InheritanceMovesGrowthToAnHeirThatMatchesThePreview) {
    const std::string giver = add(305, 40), heir = add(420, 90);
    world.db().run("INSERT INTO partner_growth(partner_id, breach, equipment) VALUES (?, 2, 3), (?, 1, 12)",
                   {std::stoll(giver), std::stoll(heir)});
    wallet(0, 149);
    EXPECT_EQ(ask(2023, {{"UserRoleID", heir}, {"UserRoleID1", giver}}).result, 2023);    // the heir is ahead
    EXPECT_EQ(ask(2023, {{"UserRoleID", giver}, {"UserRoleID1", first}}).result, 10000);  // deployed
    EXPECT_EQ(ask(2023, {{"UserRoleID", giver}, {"UserRoleID1", heir}}).result, 10000);   // 150 diamonds
    wallet(0, 150);
    EXPECT_EQ(ask(2023, {{"UserRoleID", giver}, {"UserRoleID1", heir}}).result, 0);
    EXPECT_EQ(column("diamonds"), 0);
    const Roster r = roster();
    const Record& h = *r.find(heir);
    EXPECT_EQ(std::tie(h.level, h.breach, h.equipment), std::make_tuple(90, 2, 12));
    const auto t = growth::templateBase(kTables, 420);
    const double ratio = 0.10 + 2 * 0.03;
    EXPECT_EQ(h.power, static_cast<std::int32_t>((t.base + t.grow * (90 + 60 - 1) + 1375 + 2000) * (1 + ratio)));
    const Record& g = *r.find(giver);
    EXPECT_EQ(std::tie(g.level, g.breach, g.equipment), std::make_tuple(1, 0, 0));
}

TEST(GrowthTables, PricesAndGainsFollowTheLists) {
    EXPECT_EQ(growth::shortfallPrice(growth::kWood, 5), 2);
    EXPECT_EQ(growth::shortfallPrice(growth::kWood, 25), 4);
    EXPECT_EQ(growth::shortfallPrice(growth::kWood, 2688), 536);
    EXPECT_EQ(growth::shortfallPrice(growth::kFirstGem + 2, 3), 3900);
    EXPECT_EQ(growth::shortfallPrice(growth::kFirstGem + 4, 1), 625 * 28 * 2);
    EXPECT_EQ(growth::shortfallPrice(growth::kMedal, 1), 20);
    EXPECT_EQ(growth::shortfallPrice(growth::kSoulRing, 1), 144);
    EXPECT_EQ(growth::shortfallPrice(1601, 9), 0);
    EXPECT_FALSE(growth::strengthenCost(30));
    EXPECT_EQ(growth::strengthenCost(29)->gold, 6032500);
    EXPECT_FALSE(growth::breachCost(5));
    EXPECT_EQ(growth::breachCost(4)->gold, 55000000);
    EXPECT_EQ(growth::breachGain(575, 5), 2580 + 3750 + 7500 + 12900 + 24000);
    EXPECT_EQ(growth::breachGain(569, 1), 1720);
    EXPECT_DOUBLE_EQ(growth::strengthenRatio(11), 0.13);
    EXPECT_DOUBLE_EQ(growth::strengthenRatio(30), 0.90);
    EXPECT_EQ(growth::inheritCost(569), 300);
    EXPECT_EQ(growth::inheritCost(570), 600);
}

TEST_F(Partners, TheLoginRosterDeployAndEquipmentSendOneTeamPowerAndTheEquipmentsStats) {
    world.db().run("UPDATE role SET max_map = 4");
    const std::string grown = add(310, 12);
    world.db().run("INSERT INTO partner_growth(partner_id, breach, equipment) VALUES (?, 1, 7)", {std::stoll(grown)});
    ASSERT_EQ(ask(2001, {{"UserRoleID", grown}}).result, 0);
    const Roster bare = roster();
    world.db().run("INSERT OR REPLACE INTO team_gear(account_id, zl, xg, hj, sb, bt) VALUES (1, 2, 3, 4, 5, 6)");
    const Roster geared = roster();

    // The roster's own records make the figure, plus the equipment's power item.
    std::int32_t sum = 0;
    for (const auto& rec : geared.records)
        if (rec.deployed) sum += rec.power;
    ASSERT_GT(geared.find(grown)->power, 0);
    EXPECT_EQ(geared.power, sum + 2 * 120);

    Parsed login = ask(1008);
    login.i32(), login.text(), login.i32(), login.i32(), login.i32(), login.text();
    for (int k = 0; k < 5; ++k) login.i32();
    login.text(), login.text(), login.text(), login.i32();
    EXPECT_EQ(login.i32(), geared.power);
    Parsed gear = ask(2031, {{"options", "ZL"}});
    gear.i32(), gear.i32();
    EXPECT_EQ(gear.i32(), geared.power);

    // The four stats carry the equipment's bonuses, the same in the roster and a deploy.
    const std::array<std::int32_t, 4> bonus = {3 * 3, 4 * 4, 5 * 2, 6 * 2};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(geared.stats[k] - bare.stats[k], bonus[k]) << k;
    Parsed deploy = ask(2001, {{"UserRoleID", add(205)}});
    deploy.i32(), deploy.i32();
    EXPECT_EQ(deploy.i32(), roster().power);
    deploy.text(), deploy.take(1);
    std::array<std::int32_t, 4> after{};
    for (auto& v : after) v = deploy.i32();
    EXPECT_EQ(after, roster().stats);
}
