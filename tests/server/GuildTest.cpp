// The guild's actions against the real rules: creating and applying (2101), the
// members (2102), the own guild with notice, donation and guard (2103), the
// beasts (2104) and the applications with their acceptance (2106).
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/features/Guild.h"
#include "server/features/Seed.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
constexpr std::int64_t kDayMs = 86'400'000;

struct GuildRow {
    std::int32_t id = 0, members = 0, level = 0, score = 0;
    std::string name, owner;
};

struct MyGuild {
    std::string name, notice, position;
    std::int32_t members = 0, level = 0, bonus = 0, guard = 0, mayDonate = 0, wood = 0;
    std::int64_t exp = 0;
};

struct Beasts {
    std::vector<std::array<std::int32_t, 4>> rows;  // ID, LV, Exp, Num
    std::int32_t chosen = 0;
};

struct Guilds : ServerFixture {
    // A new player with a role, logged in on its own connection.
    Session player(const std::string& device, const std::string& name, int vip = 1, int diamonds = 500) {
        Session s;
        EXPECT_NO_FATAL_FAILURE(test::logIn(world, s, device, name));
        world.db().run("UPDATE role SET vip = ?, diamonds = ? WHERE account_id = ?",
                       {std::int64_t{vip}, std::int64_t{diamonds}, s.account});
        return s;
    }
    std::vector<GuildRow> list(Parsed p) {
        std::vector<GuildRow> out;
        if (p.result != 0) return out;
        const int n = p.i32();
        for (int k = 0; k < n; ++k) {
            p.i32();
            GuildRow g;
            g.id = p.i32();
            g.members = p.i32();
            g.level = p.i32();
            g.score = p.i32();
            g.name = p.text();
            g.owner = p.text();
            out.push_back(g);
        }
        return out;
    }
    MyGuild mine(Parsed p) {
        MyGuild g;
        EXPECT_EQ(p.result, 0);
        if (p.result != 0) return g;
        g.name = p.text();
        p.i32();
        g.members = p.i32();
        p.i32();
        g.level = p.i32();
        g.exp = p.i64();
        g.notice = p.text();
        g.bonus = p.i32();
        p.i32();
        g.guard = p.i32();
        g.position = p.text();
        g.mayDonate = p.i32();
        g.wood = p.i32();
        EXPECT_TRUE(p.done());
        return g;
    }
    Beasts beasts(Parsed p) {
        Beasts b;
        if (p.result != 0) return b;
        const int n = p.i32();
        for (int k = 0; k < n; ++k) {
            p.i32();
            b.rows.push_back({p.i32(), p.i32(), p.i32(), p.i32()});
        }
        b.chosen = p.i32();
        EXPECT_TRUE(p.done());
        return b;
    }
    std::int64_t diamonds(const Session& s) {
        return world.db().one("SELECT diamonds FROM role WHERE account_id = ?", {s.account})->i(0);
    }
    std::int64_t gold(const Session& s) {
        return world.db().one("SELECT gold FROM role WHERE account_id = ?", {s.account})->i(0);
    }
    void giveWood(const Session& s, int count) {
        world.db().run("INSERT OR REPLACE INTO bag(account_id, goods_id, count) VALUES (?, 1618, ?)",
                       {s.account, std::int64_t{count}});
    }
    std::int32_t guildOf(Session& s, const std::string& name) {
        for (const auto& g : list(ask(s, 2101)))
            if (g.name == name) return g.id;
        return 0;
    }
};

TEST_F(Guilds, CreationNeedsVipDiamondsNoGuildAndAUniqueShortName) {
    struct Case {
        int vip, diamonds;
        std::string name;
        int result;
    };
    const std::vector<Case> cases = {
        {0, 1000, "无名之会", 2100},       // VIP 0
        {1, 99, "无名之会", 2100},         // one diamond short
        {1, 100, "七个字的公会名", 2102},  // 14 bytes
        {1, 100, "", 2102},                // empty
        {1, 100, "a,b", 2102},             // a mark the lists join with
        {1, 100, "abcdefghijklm", 2102},   // 13 bytes
        {1, 100, "abcdefghijkl", 0},       // 12 bytes, exactly 100 diamonds
    };
    int n = 0;
    for (const Case& c : cases) {
        Session s = player("dev" + std::to_string(n), "玩家" + std::to_string(n), c.vip, c.diamonds);
        ++n;
        EXPECT_EQ(ask(s, 2101, {{"CJ", "1"}, {"GName", c.name}}).result, c.result) << c.name;
        EXPECT_EQ(diamonds(s), c.result == 0 ? c.diamonds - 100 : c.diamonds) << c.name;
    }
    // The name is taken now, and a leader cannot found a second guild.
    Session other = player("devx", "后来者");
    EXPECT_EQ(ask(other, 2101, {{"CJ", "1"}, {"GName", "abcdefghijkl"}}).result, 2102);
    Session founder = player("devy", "创始人");
    ASSERT_EQ(ask(founder, 2101, {{"CJ", "1"}, {"GName", "新月"}}).result, 0);
    EXPECT_EQ(ask(founder, 2101, {{"CJ", "1"}, {"GName", "新月二"}}).result, 2100);
    EXPECT_EQ(diamonds(founder), 400);

    auto rows = list(ask(founder, 2101));
    ASSERT_EQ(rows.size(), 2u);
    const auto& made = rows[0].name == "新月" ? rows[0] : rows[1];
    EXPECT_EQ(made.owner, std::to_string(founder.account) + ",创始人");
    EXPECT_EQ(made.members, 1);
    EXPECT_EQ(made.level, 1);
    MyGuild g = mine(ask(founder, 2103));
    EXPECT_EQ(g.position, "A");
    EXPECT_EQ(g.guard, 401);
    EXPECT_EQ(g.mayDonate, 1);
}

TEST_F(Guilds, TheSeededWorldListsGuildsWithLeadersApplicantsAndEvents) {
    seedWorld(world, "veteran-secret");
    Session s = player("dev1", "新人");
    auto rows = list(ask(s, 2101));
    ASSERT_GE(rows.size(), 3u);
    for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_GE(rows[k - 1].score, rows[k].score);
    EXPECT_EQ(rows[0].owner.substr(rows[0].owner.find(',') + 1), "落叶归根");
    EXPECT_EQ(rows[0].members, 3);
    // Seeding again adds nothing.
    guild::seed(world.db(), clock.nowMs());
    EXPECT_EQ(list(ask(s, 2101)).size(), rows.size());
    EXPECT_GT(world.db().one("SELECT COUNT(*) FROM guild_application")->i(0), 0);
    EXPECT_GT(world.db().one("SELECT COUNT(*) FROM guild_event")->i(0), 0);
}

TEST_F(Guilds, OnlyTheLeadersWriteTheNoticeAndItKeepsItsLines) {
    Session leader = player("dev1", "会长甲");
    Session member = player("dev2", "成员乙");
    ASSERT_EQ(ask(leader, 2101, {{"CJ", "1"}, {"GName", "甲会"}}).result, 0);
    ASSERT_EQ(ask(member, 2101, {{"CJ", "2"}, {"GuildId", std::to_string(guildOf(member, "甲会"))}}).result, 0);
    Parsed events = ask(leader, 2106, {{"getrole", "1"}});
    ASSERT_EQ(events.result, 0);
    ASSERT_EQ(events.i32(), 1);
    events.i32();
    const int app = events.i32();
    EXPECT_EQ(events.i32(), 1);
    EXPECT_EQ(events.text(), "成员乙");
    ASSERT_EQ(ask(leader, 2106, {{"getrole", "2"}, {"Projectid", std::to_string(app)}}).result, 0);
    EXPECT_EQ(mine(ask(member, 2103)).position, "D");

    EXPECT_EQ(mine(ask(leader, 2103, {{"guildID", "1"}, {"Notice", "第一行\n第二行"}})).notice, "第一行\n第二行");
    EXPECT_EQ(ask(member, 2103, {{"guildID", "1"}, {"Notice", "改了"}}).result, 2105);
    EXPECT_EQ(ask(leader, 2103, {{"guildID", "1"}, {"Notice", std::string(601, 'x')}}).result, 2105);
    EXPECT_EQ(mine(ask(member, 2103)).notice, "第一行\n第二行");
    // A member accepts nobody.
    Session third = player("dev3", "路人丙");
    ASSERT_EQ(ask(third, 2101, {{"CJ", "2"}, {"GuildId", std::to_string(guildOf(third, "甲会"))}}).result, 0);
    const auto id = world.db().one("SELECT id FROM guild_application")->i(0);
    EXPECT_EQ(ask(member, 2106, {{"getrole", "2"}, {"Projectid", std::to_string(id)}}).result, 2105);
    EXPECT_EQ(mine(ask(member, 2103)).members, 2);
    // Nor turns anyone away; the leader does, once, and the application is gone.
    const Keys refuse{{"getrole", "3"}, {"Projectid", std::to_string(id)}};
    EXPECT_EQ(ask(member, 2106, refuse).result, 2105);
    Parsed refused = ask(leader, 2106, refuse);
    ASSERT_EQ(refused.result, 0);
    EXPECT_EQ(refused.i32(), 0);  // no application left in the reply
    EXPECT_FALSE(world.db().one("SELECT 1 FROM guild_application"));
    EXPECT_EQ(ask(leader, 2106, refuse).result, 2105);
    EXPECT_EQ(mine(ask(leader, 2103)).members, 2);
}

TEST_F(Guilds, OneDonationADayPaidFromTheGiversStock) {
    Session s = player("dev1", "捐献者", 1, 115);
    ASSERT_EQ(ask(s, 2101, {{"CJ", "1"}, {"GName", "捐会"}}).result, 0);
    giveWood(s, 150);
    MyGuild after = mine(ask(s, 2103, {{"guildID", "2"}, {"Notice", "1"}}));
    EXPECT_EQ(after.wood, 50);
    EXPECT_EQ(after.mayDonate, 0);
    EXPECT_EQ(after.bonus, 10);
    EXPECT_EQ(after.exp, 100);
    EXPECT_EQ(ask(s, 2103, {{"guildID", "2"}, {"Notice", "2"}}).result, 2107);
    EXPECT_EQ(diamonds(s), 15);
    // The next day: diamonds; the day after, too few of them.
    clock.advance(kDayMs);
    EXPECT_EQ(mine(ask(s, 2103)).mayDonate, 1);
    EXPECT_EQ(mine(ask(s, 2103, {{"guildID", "2"}, {"Notice", "2"}})).bonus, 30);
    EXPECT_EQ(diamonds(s), 5);
    clock.advance(kDayMs);
    EXPECT_EQ(ask(s, 2103, {{"guildID", "2"}, {"Notice", "2"}}).result, 2108);
    EXPECT_EQ(ask(s, 2103, {{"guildID", "2"}, {"Notice", "1"}}).result, 2108);
    EXPECT_EQ(mine(ask(s, 2103)).wood, 50);
}

TEST_F(Guilds, TheGuardIsAPartnerOfTheOwnFormation) {
    Session a = player("dev1", "守卫甲");
    Session b = player("dev2", "守卫乙");
    ASSERT_EQ(ask(a, 2101, {{"CJ", "1"}, {"GName", "守会"}}).result, 0);
    const auto own = world.db().one("SELECT id FROM partner WHERE account_id = ?", {a.account})->i(0);
    const auto theirs = world.db().one("SELECT id FROM partner WHERE account_id = ?", {b.account})->i(0);
    world.db().run("UPDATE partner SET template = 512 WHERE id = ?", {own});
    EXPECT_EQ(mine(ask(a, 2103, {{"guildID", "3"}, {"userroleid", std::to_string(own)}})).guard, 512);
    EXPECT_EQ(ask(a, 2103, {{"guildID", "3"}, {"userroleid", std::to_string(theirs)}}).result, 2105);
    EXPECT_EQ(mine(ask(a, 2103)).guard, 512);
    // Without a guild every variant answers that there is none.
    EXPECT_EQ(ask(b, 2103).result, 2103);
    EXPECT_EQ(ask(b, 2104).result, 2103);
}

TEST_F(Guilds, OfferingsArePaidAndFeedTheActiveBeastThatOnlyTheLeaderChooses) {
    Session leader = player("dev1", "兽主");
    Session member = player("dev2", "兽仆");
    ASSERT_EQ(ask(leader, 2101, {{"CJ", "1"}, {"GName", "兽会"}}).result, 0);
    ask(member, 2101, {{"CJ", "2"}, {"GuildId", std::to_string(guildOf(member, "兽会"))}});
    const auto app = world.db().one("SELECT id FROM guild_application")->i(0);
    ASSERT_EQ(ask(leader, 2106, {{"getrole", "2"}, {"Projectid", std::to_string(app)}}).result, 0);

    Beasts first = beasts(ask(member, 2104));
    ASSERT_EQ(first.rows.size(), 4u);
    EXPECT_EQ(first.chosen, 1);
    EXPECT_EQ(first.rows[2][0], 3);

    world.db().run("UPDATE role SET gold = 29999 WHERE account_id = ?", {member.account});
    giveWood(member, 400);
    EXPECT_EQ(ask(member, 2104, {{"UP", "1"}}).result, 2108);
    EXPECT_EQ(gold(member), 29999);
    world.db().run("UPDATE role SET gold = 30000 WHERE account_id = ?", {member.account});
    giveWood(member, 199);
    EXPECT_EQ(ask(member, 2104, {{"UP", "1"}}).result, 2108);

    EXPECT_EQ(ask(member, 2104, {{"ganimals", "3"}}).result, 2105);
    EXPECT_EQ(ask(leader, 2104, {{"ganimals", "5"}}).result, 2105);
    EXPECT_EQ(beasts(ask(leader, 2104, {{"ganimals", "3"}})).chosen, 3);
    giveWood(member, 200);
    Beasts fed = beasts(ask(member, 2104, {{"UP", "1"}}));
    EXPECT_EQ(fed.rows[2][2], 100);
    EXPECT_EQ(fed.rows[0][2], 0);
    EXPECT_EQ(gold(member), 0);
    EXPECT_EQ(world.db().one("SELECT count FROM bag WHERE account_id = ? AND goods_id = 1618", {member.account})->i(0),
              0);
}

TEST_F(Guilds, TheMemberCapHoldsForApplicationsAndAcceptance) {
    Session leader = player("dev1", "满员会长");
    ASSERT_EQ(ask(leader, 2101, {{"CJ", "1"}, {"GName", "满员"}}).result, 0);
    const std::string id = std::to_string(guildOf(leader, "满员"));
    Session late = player("dev2", "迟到者");
    ASSERT_EQ(ask(late, 2101, {{"CJ", "2"}, {"GuildId", id}}).result, 0);
    EXPECT_EQ(ask(late, 2101, {{"CJ", "2"}, {"GuildId", id}}).result, 0);  // once is kept
    EXPECT_EQ(world.db().one("SELECT COUNT(*) FROM guild_application")->i(0), 1);
    // Fill the guild of level 1 to its 30 with members made in the database.
    for (int k = 0; k < guild::memberCap(1) - 1; ++k) {
        world.db().run("INSERT INTO account(passport, secret_hash, created_ms) VALUES (?, '', 0)",
                       {"P" + std::to_string(k)});
        world.db().run("INSERT INTO guild_member(account_id, guild_id, position, seen_ms) VALUES (?, ?, 'D', 0)",
                       {world.db().lastId(), std::int64_t{std::stoi(id)}});
    }
    const auto app = world.db().one("SELECT id FROM guild_application")->i(0);
    EXPECT_EQ(ask(leader, 2106, {{"getrole", "2"}, {"Projectid", std::to_string(app)}}).result, 2109);
    Session another = player("dev3", "又一个");
    EXPECT_EQ(ask(another, 2101, {{"CJ", "2"}, {"GuildId", id}}).result, 2109);
    EXPECT_EQ(ask(late, 2103).result, 2103);
    EXPECT_EQ(ask(another, 2101, {{"CJ", "2"}, {"GuildId", "99999"}}).result, 10000);
}

}  // namespace
