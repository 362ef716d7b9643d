// The arena's rules (2012): eight opponents from the first look, the first one
// easy, wins paid in medals and stamped, the fight cap, the two-hour cycle and
// the paid renewal for VIP players.
#include "server/ModesFixture.h"
#include "server/features/Battle.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct ArenaCycle {
    std::int32_t wins = 0, fails = 0, medals = 0, waited = 0, refresh = 0;
    std::vector<std::string> positions, powers, names, teams;
};

std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char ch : s) {
        if (ch == sep)
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

struct Arena : ModesFixture {
    ArenaCycle look(const Keys& keys = {}) {
        Parsed p = ask(2012, keys);
        ArenaCycle a;
        a.wins = p.i32();
        a.fails = p.i32();
        a.positions = splitOn(p.text(), ',');
        a.powers = splitOn(p.text(), ',');
        a.names = splitOn(p.text(), ',');
        p.i32();
        a.teams = splitOn(p.text(), '=');
        p.text();
        a.medals = p.i32();
        a.waited = p.i32();
        p.i32();
        a.refresh = p.i32();
        EXPECT_TRUE(p.done());
        return a;
    }
    Parsed challenge(int seat, const ArenaCycle& a) {
        return ask(2012, {{"JJCNum", std::to_string(seat + 1)}, {"RoleID", splitOn(a.teams[seat], ',')[0]}});
    }
};
}  // namespace

TEST_F(Arena, ANewPlayerMeetsEightOpponentsAndBeatsTheFirstForTwoMedals) {
    const ArenaCycle a = look();
    ASSERT_EQ(a.names.size(), 8u);
    ASSERT_EQ(a.teams.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(a.names[k].empty());
        EXPECT_NE(a.positions[k], " ");
        EXPECT_FALSE(a.teams[k].empty());
    }
    EXPECT_LT(std::stoi(a.powers[0]), std::stoi(a.powers[7]));
    // Every figure is one the tables (and so the role pack) hold.
    const auto book = battle::SkillBook::load(ORL_CONTENT_DIR "/xml");
    for (const auto& team : a.teams)
        for (const auto& id : splitOn(team, ',')) EXPECT_TRUE(book.has(std::stoi(id))) << id;
    EXPECT_EQ(a.wins, 0);
    Parsed fight = challenge(0, a);
    ASSERT_EQ(fight.result, 0);
    ASSERT_TRUE(fight.battle());
    EXPECT_TRUE(fight.done());
    const ArenaCycle after = look();
    EXPECT_EQ(after.wins, 1);
    EXPECT_EQ(after.positions[0], " ");
    EXPECT_EQ(after.medals, 2);
    EXPECT_EQ(role::bagCount(world.db(), account, 1601), 5);
    // A beaten opponent cannot be fought again.
    EXPECT_EQ(challenge(0, after).result, 10000);
    EXPECT_EQ(look().wins, 1);
}

TEST_F(Arena, TheCapOfTheVipLevelEndsTheFightsOfACycleAndANewCycleBeginsAfterTwoHours) {
    ArenaCycle a = look();
    world.db().run("UPDATE arena SET fails = 10 WHERE account_id = ?", {account});
    a = look();
    ASSERT_EQ(a.fails, 10);
    EXPECT_EQ(challenge(1, a).result, 10000);  // VIP 0: ten fights
    set("vip = 3");
    EXPECT_EQ(challenge(1, a).result, 0);  // VIP 3: eleven
    clock.advance(7'199'000);
    EXPECT_EQ(look().waited, 7199);
    clock.advance(1000);
    const ArenaCycle fresh = look();
    EXPECT_EQ(fresh.waited, 0);
    EXPECT_EQ(fresh.wins + fresh.fails, 0);
}

TEST_F(Arena, ARenewalCostsFiftyDiamondsAndOnlyAVipMayBuyIt) {
    set("diamonds = 120");
    ArenaCycle a = look();
    EXPECT_EQ(a.refresh, 0);
    challenge(0, a);
    Parsed refused = ask(2012, {{"JJCRefresh", "1"}});
    EXPECT_EQ(refused.result, 10000);
    EXPECT_EQ(column("diamonds"), 120);
    set("vip = 1");
    clock.advance(60'000);
    a = look({{"JJCRefresh", "1"}});
    EXPECT_EQ(a.refresh, 1);
    EXPECT_EQ(a.wins, 0);
    EXPECT_EQ(a.positions[0], "1");
    EXPECT_EQ(column("diamonds"), 70);
    set("diamonds = 49");
    EXPECT_EQ(ask(2012, {{"JJCRefresh", "1"}}).result, 10000);
    EXPECT_EQ(column("diamonds"), 49);
}

TEST_F(Arena, TheFightsFollowThePowersOnTheCards) {
    // As a new player and with a team of level 5000: the cards drawn well below the
    // player's power are won on every try; the strongest card is won now and then,
    // never as a rule.
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong ? "strong" : "new");
        if (strong) {
            strongTeam();
            clock.advance(7'200'000);  // a new cycle draws the cards at the new power
        }
        const ArenaCycle a = look();
        int weakWon = 0, strongestWon = 0;
        constexpr int kTries = 60;
        for (int t = 0; t < kTries; ++t) {
            for (int seat : {0, 1, 7}) {
                world.db().run("UPDATE arena SET wins = 0, fails = 0 WHERE account_id = ?", {account});
                world.db().run("UPDATE arena_opponent SET beaten = 0 WHERE account_id = ?", {account});
                clock.advance(1'013);  // another seed
                ASSERT_EQ(challenge(seat, a).result, 0);
                const bool won = look().positions[static_cast<std::size_t>(seat)] == " ";
                (seat == 7 ? strongestWon : weakWon) += won ? 1 : 0;
            }
        }
        EXPECT_EQ(weakWon, 2 * kTries);
        EXPECT_GT(strongestWon, 0);
        EXPECT_LT(strongestWon, kTries / 2);
    }
}
