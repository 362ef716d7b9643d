// The expedition's actions against the real rules: the map change (1010), the
// story entries (3001) and what the role reply (1008) reports of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ServerFixture.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"
#include "server/features/Story.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {

// The fields of the role reply that the expedition writes.
struct RoleReply {
    std::int32_t gold = 0, map = 0, maxMap = 0, levelTemplate = 0, level = 0, awayGold = 0;
    std::string open;
};

struct Expedition : ServerFixture {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logIn()); }
    RoleReply role() {
        Parsed p = ask(1008);
        RoleReply r;
        p.i32();
        p.text();
        r.gold = p.i32();
        p.i32();
        p.i32();
        p.text();
        r.map = p.i32();
        p.i32(), p.i32(), p.i32(), p.i32();
        p.text();
        r.open = p.text();
        p.text();
        r.maxMap = p.i32();
        p.i32(), p.i32();
        r.levelTemplate = p.i32();
        r.level = p.i32();
        r.awayGold = p.i32();
        return r;
    }
    std::int64_t bag(int goods) { return role::bagCount(world.db(), 1, goods); }
    std::int64_t column(const char* name) { return world.db().one(std::string("SELECT ") + name + " FROM role")->i(0); }
    Parsed story(int task) { return ask(3001, {{"TaskID", std::to_string(task)}}); }
    // Makes the team strong enough that every story fight of the first maps is won.
    void strongTeam() { world.db().run("UPDATE partner SET level = 500"); }
};
}  // namespace

TEST_F(Expedition, AStoryWithoutAFightGrantsTheTableRewardsOnce) {
    EXPECT_EQ(role().open, "28,29,30,");
    const auto* entry = story::entryOf(ORL_CONTENT_DIR "/xml", 28);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->foes.empty());
    EXPECT_EQ(story(31).result, 10000);  // another map's task
    EXPECT_EQ(story(28).result, 3000);
    for (std::size_t i = 0; i < entry->goods.size(); ++i) EXPECT_EQ(bag(entry->goods[i]), entry->counts[i]);
    EXPECT_EQ(role().open, "29,30,");
    EXPECT_EQ(story(28).result, 10000);  // no longer open
    for (std::size_t i = 0; i < entry->goods.size(); ++i) EXPECT_EQ(bag(entry->goods[i]), entry->counts[i]);
}

TEST_F(Expedition, AFullBagRefusesAndKeepsTheEntryOpen) {
    for (int g = 2000; g < 2000 + role::kBagCapacity; ++g) role::addGoods(world.db(), 1, g, 1);
    EXPECT_EQ(story(28).result, 10001);
    EXPECT_EQ(role().open, "28,29,30,");
}

TEST_F(Expedition, BeatingTheHighestBossOpensTheNextMapAndLeavesTheCurrentOne) {
    strongTeam();
    ASSERT_EQ(story(29).result, 3001);
    EXPECT_EQ(role().open, "28,30,");
    const std::int64_t diamonds = column("diamonds");
    ASSERT_EQ(story(30).result, 3001);
    const auto* boss = story::entryOf(ORL_CONTENT_DIR "/xml", 30);
    EXPECT_EQ(column("diamonds") - diamonds, boss->counts[0]);
    RoleReply r = role();
    EXPECT_EQ(r.map, 1);
    EXPECT_EQ(r.maxMap, 2);
    EXPECT_EQ(r.open, "");  // map 1 is done

    Parsed refused = ask(1010, {{"MapID", "3"}});
    EXPECT_EQ(refused.result, 10000);
    EXPECT_EQ(role().map, 1);
    Parsed moved = ask(1010, {{"MapID", "2"}});
    EXPECT_EQ(moved.text(), "31,32,33,");
    r = role();
    EXPECT_EQ(r.map, 2);
    EXPECT_EQ(r.open, "31,32,33,");
    EXPECT_EQ(story(30).result, 10000);
}

TEST_F(Expedition, IncomeAccruesInWholeSecondsAndALevelUpIsReportedOnce) {
    const RoleReply first = role();
    clock.advance(10'500);
    const RoleReply next = role();
    EXPECT_EQ(next.gold - first.gold, 10 * role::goldPerSecond(1));
    clock.advance(500);  // the half second kept back makes a whole one now
    EXPECT_EQ(role().gold - next.gold, role::goldPerSecond(1));

    world.db().run("UPDATE partner SET exp = ?", {role::levelExp(1) - 1});
    clock.advance(1000);
    const RoleReply up = role();
    EXPECT_EQ(up.levelTemplate, 401);
    EXPECT_EQ(up.level, 2);
    EXPECT_EQ(role().levelTemplate, 0);
}

TEST_F(Expedition, TheFoesStandAtTheNextMapsRequiredPower) {
    // The map chooser lets a team into a map only above the power table's figure:
    // the boss that opens a map stands at that figure, its fight at half of it, and
    // past the table's last row the curve goes on.
    const auto foePower = [&](int task) {
        Parsed p = story(task);
        EXPECT_EQ(p.result, 3001) << task;
        p.text();
        for (int k = 0; k < 6; ++k) p.i32();
        p.text();
        return p.i32();
    };
    struct Case {
        int map;
        std::int64_t next;
    };
    for (const Case& c : {Case{3, 720}, Case{12, 4000}, Case{40, 114760}, Case{90, 494000}}) {
        world.db().run("UPDATE role SET map = ?, max_map = ?, tasks = ?",
                       {std::int64_t{c.map}, std::int64_t{c.map}, story::allOpen(c.map)});
        EXPECT_EQ(story::requiredPower(ORL_CONTENT_DIR "/xml", c.map + 1), c.next) << c.map;
        EXPECT_EQ(foePower(story::taskOf(c.map, 1)), c.next / 2) << c.map;
        EXPECT_EQ(foePower(story::taskOf(c.map, story::kBossSlot)), c.next) << c.map;
    }
}

TEST(ExpeditionRates, TheIncomeIsTheMapFilesOwn) {
    // The top bar shows the rate the server sends, and the map files name it too.
    const std::regex gold("<goldgive>(\\d+)</goldgive>"), exp("<expgive>(\\d+)</expgive>");
    int maps = 0;
    for (int n = 1; std::filesystem::exists(ORL_CONTENT_DIR "/xml/map/map" + std::to_string(n) + ".xml"); ++n) {
        std::ifstream in(ORL_CONTENT_DIR "/xml/map/map" + std::to_string(n) + ".xml");
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        std::smatch g, e;
        ASSERT_TRUE(std::regex_search(body, g, gold) && std::regex_search(body, e, exp)) << n;
        EXPECT_EQ(std::stoll(g[1]), role::goldPerSecond(n)) << "map " << n;
        EXPECT_EQ(std::stoll(e[1]), role::expPerSecond(n)) << "map " << n;
        ++maps;
    }
    EXPECT_GE(maps, 90);
}

TEST_F(Expedition, OfflineGainsComeWithTheFirstRoleReplyOfAConnection) {
    role();
    clock.advance(3'600'000);
    session.seenRole = false;  // a new connection after an hour away
    EXPECT_EQ(role().awayGold, 3600 * role::goldPerSecond(1));
    clock.advance(120'000);
    EXPECT_EQ(role().awayGold, 0);
}

TEST_F(Expedition, AStoryFightCarriesBothSidesTeamStats) {
    // The battle screen shows these four figures for each side: a story fight
    // must send the player's real team stats, and its foes' rise with the map's power.
    world.db().run("UPDATE partner SET level = 40");
    const battle::TeamStats mine = modes::teamStats(world.db(), 1);
    ASSERT_GT(mine.initiative, 0);
    ASSERT_GT(mine.armour, 0);
    struct Stats {
        std::int32_t initiative, dodge, armour, superArmour;
    };
    auto side = [](Parsed& p) {
        p.text();                                          // the role ids
        p.i32(), p.i32();                                  // power and life
        return Stats{p.i32(), p.i32(), p.i32(), p.i32()};  // in their wire order
    };
    Parsed first = story(29);
    ASSERT_EQ(first.result, 3001);
    const Stats me = side(first), map1 = side(first);
    EXPECT_EQ(me.initiative, mine.initiative);
    EXPECT_EQ(me.dodge, mine.dodge);
    EXPECT_EQ(me.armour, mine.armour);
    EXPECT_EQ(me.superArmour, mine.superArmour);

    world.db().run("UPDATE role SET map = 30, max_map = 30, tasks = ?", {story::allOpen(30)});
    Parsed later = story(29 + 3 * 29);
    ASSERT_EQ(later.result, 3001);
    side(later);
    const Stats map30 = side(later);
    EXPECT_GT(map30.initiative, map1.initiative);
    EXPECT_GT(map30.armour, map1.armour);
    EXPECT_GT(map30.dodge, 0);
    EXPECT_GT(map30.superArmour, 0);
}
