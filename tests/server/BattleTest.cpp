// The battle resolver: fights that end as they say, skills that show, and the
// battle block's bytes.

#include "server/features/Battle.h"

#include <gtest/gtest.h>

#include <set>

#include "server/core/Wire.h"

using namespace orl::server;
using namespace orl::server::battle;

namespace {

// Builds a side whose units all carry the same skill and whose life is three times its power:
// team(2, 500) has units 101 and 102 and 1500 life.
Side team(int units, std::int64_t power, Skill skill = {}, TeamStats stats = {}) {
    Side s;
    for (int i = 0; i < units; ++i) s.units.push_back({101 + i, skill});
    s.power = power;
    s.life = power * 3;
    s.stats = stats;
    return s;
}

// The id follows from the type, so a test can tell which skill a step shows: type 7 gets id 47.
// The default chance of 100 is for tests that need the skill to show.
Skill skillOfType(int type, int chance = 100, int value = 30) {
    return Skill{40 + type, type, value, chance};
}

// Checks what every fight must hold and gives the number of steps.
void expectSound(const Side& player, const Side& opponent, const Outcome& out) {
    ASSERT_FALSE(out.steps.empty());
    ASSERT_LE(out.steps.size(), static_cast<std::size_t>(kMaxSteps + 1));
    // A life of 0 counts as 1 here, so that in the case with no power on either side both still
    // stand before the first step.
    std::int64_t pLife = std::max<std::int64_t>(1, player.life), oLife = std::max<std::int64_t>(1, opponent.life);
    // On equal initiative the player opens. With 12 against 10 the opponent does, and takes steps
    // 0, 2, 4 and so on.
    const bool opponentFirst = opponent.stats.initiative > player.stats.initiative;
    for (std::size_t i = 0; i < out.steps.size(); ++i) {
        const Step& s = out.steps[i];
        // Both sides must be standing before each step, so no step may follow the one that empties
        // a side.
        ASSERT_GT(pLife, 0);
        ASSERT_GT(oLife, 0);
        // The last step is exempt from the turn order; the checks after the loop ask that it does
        // damage and leaves its target at 0.
        if (i + 1 < out.steps.size()) {
            EXPECT_EQ(s.byOpponent, (i % 2 == 0) == opponentFirst) << "step " << i;
        }
        // lifeLeft belongs to the side that was hit, so a step by the opponent updates the
        // player's life.
        EXPECT_GE(s.lifeLeft, 0);
        EXPECT_GE(s.damage, 0);
        (s.byOpponent ? pLife : oLife) = s.lifeLeft;
    }
    const Step& last = out.steps.back();
    EXPECT_EQ(last.lifeLeft, 0);
    EXPECT_GT(last.damage, 0);
    EXPECT_EQ(out.playerWon, !last.byOpponent);
}

TEST(BattleResolver, EveryFightEndsByEmptyingTheLoserAndTheFlagAgrees) {
    struct Case {
        int playerUnits, opponentUnits;
        std::int64_t playerPower, opponentPower;
        TeamStats playerStats, opponentStats;
    };
    // Stats run initiative, armour, dodge, super armour. In the second case the opponent opens, 12
    // against 10. In the last one the player's life is 6,000,000,000, more than 32 bits hold.
    const Case cases[] = {
        {1, 1, 210, 210, {}, {}},
        {35, 35, 50'000, 50'000, {10, 30, 40, 20}, {12, 30, 40, 20}},
        {1, 35, 300, 90'000, {}, {}},
        {7, 3, 2'000, 10, {0, 0, 400, 0}, {0, 0, 400, 0}},  // much dodging: the time limit ends it
        {3, 3, 0, 0, {}, {}},
        {2, 2, 2'000'000'000, 1'900'000'000, {}, {}},
    };
    for (const Case& c : cases) {
        const Side p = team(c.playerUnits, c.playerPower, skillOfType(10, 20), c.playerStats);
        const Side o = team(c.opponentUnits, c.opponentPower, skillOfType(13, 20), c.opponentStats);
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            // Failures are reported at lines inside expectSound, so the trace has to tell which
            // case and seed they belong to.
            SCOPED_TRACE(testing::Message() << c.playerUnits << " v " << c.opponentUnits << " seed " << seed);
            expectSound(p, o, resolve(p, o, seed));
        }
    }
}

TEST(BattleResolver, ASeedGivesTheSameFightAndEqualTeamsTakeAboutTenSteps) {
    const Side p = team(5, 1000, skillOfType(7, 15, 3), {5, 10, 8, 5});
    const Side o = team(5, 1000, skillOfType(11, 15), {5, 10, 8, 5});
    EXPECT_EQ(resolve(p, o, 7).steps.size(), resolve(p, o, 7).steps.size());
    const auto a = resolve(p, o, 7), b = resolve(p, o, 7);
    for (std::size_t i = 0; i < a.steps.size(); ++i) EXPECT_EQ(a.steps[i].damage, b.steps[i].damage);

    // A fight is told apart by its whole list of damages. More than 50 different lists from 100
    // seeds show that the seed really changes the fight.
    std::set<std::vector<std::int32_t>> distinct;
    std::size_t total = 0;
    int wins = 0;
    constexpr int kSeeds = 100;
    for (int seed = 0; seed < kSeeds; ++seed) {
        const auto out = resolve(p, o, static_cast<std::uint64_t>(seed));
        std::vector<std::int32_t> damages;
        for (const auto& s : out.steps) damages.push_back(s.damage);
        distinct.insert(damages);
        total += out.steps.size();
        wins += out.playerWon;
    }
    EXPECT_GT(distinct.size(), 50u);
    // The bounds allow 700 to 1300 steps over the 100 fights.
    const double mean = static_cast<double>(total) / kSeeds;
    EXPECT_GE(mean, 7.0);
    EXPECT_LE(mean, 13.0);
    EXPECT_GT(wins, 10);  // either side can win an even fight
    EXPECT_LT(wins, 90);
}

TEST(BattleResolver, TheStrongerTeamAlwaysWinsAClearFight) {
    // The first hero against a weaker story team: twice the power wins on every seed.
    const Side hero = team(1, 210, skillOfType(10, 10));
    const Side monsters = team(3, 105, skillOfType(10, 10));
    // The same two teams meet from both seats, so the result cannot come from being the player,
    // who opens here because neither side has initiative.
    for (std::uint64_t seed = 0; seed < 300; ++seed) EXPECT_TRUE(resolve(hero, monsters, seed).playerWon) << seed;
    for (std::uint64_t seed = 0; seed < 300; ++seed) EXPECT_FALSE(resolve(monsters, hero, seed).playerWon) << seed;
}

TEST(BattleResolver, AWeakTeamsManySkillsDoNotFellAStrongerTeam) {
    // One partner with a rare skill against a team of 0.6 its power whose four
    // partners all carry the biggest skills of their kind: the powers decide, and
    // only the dodge's dice leave the crowd a rare win.
    const Side hero = team(1, 1000, skillOfType(10, 16, 100), {100, 100, 100, 100});
    // Each pair is a skill type and its value; the crowd's four units all get that skill at a
    // chance of 28.
    for (auto [type, value] : {std::pair{7, 12}, {8, 18}, {9, 60}, {10, 200}, {12, 170}}) {
        SCOPED_TRACE(type);
        const Side crowd = team(4, 600, skillOfType(type, 28, value), {60, 60, 60, 60});
        int won = 0;
        for (std::uint64_t seed = 0; seed < 300; ++seed) won += resolve(hero, crowd, seed).playerWon ? 1 : 0;
        // This allows at most 3 lost fights in 300 for each skill type.
        EXPECT_GE(won, 297);
    }
}

TEST(BattleResolver, EachSkillTypeShowsWithItsIdAndItsEffect) {
    for (int type = 0; type <= 13; ++type) {
        SCOPED_TRACE(type);
        const Side p = team(3, 1000, skillOfType(type), {0, 0, 0, 0});
        // The opponent dodges a lot: only sure and holy hits always land.
        const Side o = team(3, 1000, {}, {0, 0, 120, 0});
        std::set<std::int32_t> ids;
        bool missed = false, drained = false;
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            for (const Step& s : resolve(p, o, seed).steps) {
                // Only the player's side carries a skill, so the opponent's steps say nothing
                // about it.
                if (s.byOpponent) continue;
                ids.insert(s.skillId);
                // The flags gather over all 30 seeds: a single miss or drain in any fight sets
                // them.
                missed |= s.damage == 0;
                drained |= s.drain > 0;
            }
        }
        if (type == 0) {
            EXPECT_EQ(ids, std::set<std::int32_t>{0});  // initiative never shows
        } else {
            // Type 5 has table id 45 and must show as 46. The shift keeps 0 free for a step
            // without a skill, since 0 is also a table id.
            EXPECT_TRUE(ids.count(40 + type + 1)) << "the step carries the table id + 1";
        }
        // Types 11 and 12 must not miss once in the 30 fights, and each other type must miss at
        // least once against this much dodging.
        EXPECT_EQ(missed, type != 11 && type != 12);
        EXPECT_EQ(drained, type == 13);
    }
}

TEST(BattleResolver, OwnAndOtherLifeSkillsAddTheirShare) {
    const Side plain = team(1, 1000);
    const Side p = team(1, 1000, skillOfType(7, 100, 10));  // + 10 % of the other's total life
    // Both fights use seed 1 and the player opens both, so the first steps differ only by the
    // skill. The other side's life is 3 × 1000, and 10 % of it is the 300 expected below.
    const auto base = resolve(plain, plain, 1).steps.front().damage;
    const auto boosted = resolve(p, plain, 1).steps.front().damage;
    EXPECT_EQ(boosted - base, 300);
}

TEST(BattleResolver, TheBlockIsWrittenInWireOrder) {
    Side p = team(2, 500, {}, {1, 2, 3, 4});  // initiative, armour, dodge, super armour
    Side o = team(1, 70, {}, {5, 6, 7, 8});
    Outcome out;
    // These two steps are made up rather than resolved, as writeBlock only has to write down what
    // it is given.
    out.steps.push_back({false, 90, 3, 120, 0, 1});
    out.steps.push_back({true, 0, 0, 1500, 0, 1});
    out.playerWon = true;
    ReplyWriter w;
    writeBlock(w, p, o, out);
    // Lowest byte first: 1500 becomes 220, 5, 0, 0, since 5 × 256 + 220 = 1500.
    auto le = [](std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        return std::vector<std::uint8_t>{std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                                         std::uint8_t(u >> 24)};
    };
    std::vector<std::uint8_t> want;
    auto put = [&](std::vector<std::uint8_t> b) { want.insert(want.end(), b.begin(), b.end()); };
    // A text is its byte count and then its bytes, with no end mark: "101,102," is written as 8
    // and eight characters.
    auto text = [&](const std::string& s) {
        put(le(static_cast<std::int32_t>(s.size())));
        want.insert(want.end(), s.begin(), s.end());
    };
    text("101,102,");
    // The wire puts dodge before armour, the reverse of the struct. All the stats have different
    // values, so a swapped pair would fail the comparison.
    for (int v : {500, 1500, 1, 3, 2, 4}) put(le(v));  // power, life, then initiative, dodge, armour, super armour
    text("101,");
    for (int v : {70, 210, 5, 7, 6, 8}) put(le(v));
    put(le(2));
    // Each record counts its own four size bytes: 4 + (4 + 5) + 5 × 4 = 33.
    put(le(33));
    // The player's step carries RoleA and the opponent's RoleD; both names have five letters, so
    // both records come to 33 bytes.
    text("RoleA");
    for (int v : {90, 3, 120, 0, 1}) put(le(v));
    put(le(33));
    text("RoleD");
    for (int v : {0, 0, 1500, 0, 1}) put(le(v));
    // The block closes with a single byte for playerWon, not a four-byte number.
    want.push_back(1);
    EXPECT_EQ(w.body(), want);
}

TEST(BattleResolver, TheSkillBookGivesEachTemplateItsOwnSkill) {
    // The ids have gaps and the last skill has no gailv, so the book must look skills up by id and
    // accept a missing field.
    const std::string skills =
        "<skills><skill><id>0</id><type>10</type><value>30</value><gailv>10</gailv></skill>"
        "<skill><id>1</id><type>2</type><value>4</value><gailv>0</gailv></skill>"
        "<skill><id>601</id><type>7</type><value>3</value></skill></skills>";
    const std::string roles =
        "<roles><role><roleid>101</roleid><skillid>1</skillid></role>"
        "<role><roleid>401</roleid><skillid>0</skillid></role></roles>";
    const SkillBook book = SkillBook::parse(skills, {roles});
    // Template 401 points at skill 0, a real skill, which is sent as 1. The unknown template 999
    // below gives 0, no skill.
    EXPECT_EQ(book.skillOf(401).serverId(), 1);
    EXPECT_EQ(book.skillOf(401).type, 10);
    EXPECT_EQ(book.skillOf(401).chance, 10);
    EXPECT_EQ(book.skillOf(101).type, 2);
    EXPECT_EQ(book.skillOf(999).serverId(), 0);
    const Side s = book.side({401, 101}, 300, 900);
    ASSERT_EQ(s.units.size(), 2u);
    // Units keep the order of the given list: the second is template 101 with skill 1, sent as 2.
    EXPECT_EQ(s.units[1].skill.serverId(), 2);
}

}  // namespace
