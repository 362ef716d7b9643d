// The ladder and the ranking boards against the real rules: places, opponents,
// attempts and their purchase, fights that move places, and the six boards.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include "ModesFixture.h"
#include "server/features/ModeRules.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
// One reply of action 3003, taken apart. The five lists run in parallel, so index k in each of
// them speaks of the same opponent. A challenger of 0 means nobody is reported, and then
// challengerName and rankBefore keep their defaults.
struct LadderState {
    std::vector<std::string> ids, powers, roles, ranks, names;
    std::int32_t rank = 0, attempts = 0, purchases = 0, challenger = 0, rankBefore = 0;
    std::string challengerName;
};

// Keeps empty pieces: "7,5,4" gives three entries, "7,5," also gives three with the last one
// empty, and an empty text gives one empty entry. A check on the size therefore counts the commas
// too.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(',', from)) != std::string::npos; from = at + 1)
        out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

// One reply of action 2018: the player's own place (0 when not on the board), the prize text for
// that place, and the rows in the order they arrived.
struct Board {
    std::int32_t rank = 0;
    std::string prize;
    struct Record {
        std::string name;
        std::int32_t role = 0, value = 0, vip = 0, rank = 0;
    };
    std::vector<Record> rows;
};

struct Ladder : ModesFixture {
    void SetUp() override {
        // The clock has to stand at nine before the world is seeded; the nightly prize test counts
        // its 12 and 13 hours from there.
        startInTheMorning();
        ModesFixture::SetUp();
    }
    // Sends the keys along with the look, so state({{"TTnextup", "true"}}) buys an attempt and
    // returns the counts after the purchase. A refused request records a failure and gives an
    // empty state instead of reading a body that isn't there.
    LadderState state(const Keys& keys = {}) {
        Parsed p = ask(3003, keys);
        EXPECT_EQ(p.result, 0);
        LadderState s;
        if (p.result != 0) return s;
        s.ids = split(p.text()), s.powers = split(p.text()), s.roles = split(p.text()), s.ranks = split(p.text()),
        s.names = split(p.text());
        s.rank = p.i32(), s.attempts = p.i32(), s.purchases = p.i32(), s.challenger = p.i32();
        // The name and the earlier place are in the body only when the id isn't 0. Reading them
        // regardless would run past the end, and skipping them when present would fail the done()
        // check.
        if (s.challenger != 0) s.challengerName = p.text(), s.rankBefore = p.i32();
        EXPECT_TRUE(p.done());
        return s;
    }
    Board board(const std::string& code) {
        Parsed p = ask(2018, {{"ranking", code}});
        EXPECT_EQ(p.result, 0) << code;
        Board b;
        b.rank = p.i32();
        b.prize = p.text();
        const std::int32_t n = p.i32();
        for (std::int32_t k = 0; k < n; ++k) {
            // Each record opens with a number the tests don't use; it must still be read, or the
            // name would start four bytes early.
            p.i32();
            Board::Record r;
            r.name = p.text(), r.role = p.i32(), r.value = p.i32(), r.vip = p.i32(), r.rank = p.i32();
            b.rows.push_back(r);
        }
        EXPECT_TRUE(p.done()) << code;
        return b;
    }
    void placeAt(int rank) {
        // Moves the player to a place by trading with whoever holds it.
        const int mine = ranking::ladderRank(world.db(), me());
        // Parking the player at -1 keeps two rows from holding one place midway. Going from 9 to
        // 1: the player goes to -1, the holder of 1 goes to 9, the player takes 1. When the place
        // is already the player's, the second update matches no row and the third puts the player
        // back.
        world.db().run("UPDATE ladder SET rank = -1 WHERE account_id = ?", {me()});
        world.db().run("UPDATE ladder SET rank = ? WHERE rank = ?", {std::int64_t{mine}, std::int64_t{rank}});
        world.db().run("UPDATE ladder SET rank = ?, best = ? WHERE account_id = ?",
                       {std::int64_t{rank}, std::int64_t{rank}, me()});
    }
};
}  // namespace

TEST_F(Ladder, ANewPlayerStartsLastWithThreeDistinctOpponentsClosestFirstEvenAtTheTop) {
    LadderState s = state();
    EXPECT_EQ(s.rank, 9);  // after the eight seeded players and the veteran's absence
    EXPECT_EQ(s.attempts, 8);
    EXPECT_EQ(s.purchases, 5);
    EXPECT_EQ(s.challenger, 0);
    for (int place : {9, 1, 2}) {
        placeAt(place);
        s = state();
        ASSERT_EQ(s.ids.size(), 3u) << place;
        std::set<std::string> distinct(s.ids.begin(), s.ids.end());
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_EQ(distinct.count(std::to_string(me())), 0u);
        // Distances are absolute because at place 1 every opponent is below and at place 2 only
        // one can be above. Equal distances pass: ranks 1, 3, 4 seen from place 2 give 1, 1, 2.
        std::vector<int> gaps;
        for (const auto& r : s.ranks) gaps.push_back(std::abs(std::stoi(r) - place));
        EXPECT_TRUE(std::is_sorted(gaps.begin(), gaps.end())) << place;
    }
}

TEST_F(Ladder, AnAttemptCostsFiveDiamondsWhileThePurchasesLast) {
    // Nine diamonds pay for one attempt at five and leave four, so the second purchase is refused
    // for want of diamonds while four purchases remain.
    world.db().run("UPDATE role SET diamonds = 9 WHERE account_id = ?", {me()});
    LadderState s = state({{"TTnextup", "true"}});
    EXPECT_EQ(s.attempts, 9);
    EXPECT_EQ(s.purchases, 4);
    EXPECT_EQ(column("diamonds"), 4);
    EXPECT_EQ(ask(3003, {{"TTnextup", "true"}}).result, 10000);  // four diamonds
    EXPECT_EQ(column("diamonds"), 4);
    // Now the diamonds suffice and the purchases run out: four more cost 20 of the 100, and the
    // fifth is refused with 80 still in the wallet.
    world.db().run("UPDATE role SET diamonds = 100 WHERE account_id = ?", {me()});
    for (int k = 0; k < 4; ++k) state({{"TTnextup", "true"}});
    EXPECT_EQ(ask(3003, {{"TTnextup", "true"}}).result, 10000);  // none left today
    EXPECT_EQ(column("diamonds"), 80);
    // A new day resets both counts: the 13 attempts go back to 8 and the purchases from 0 to 5.
    clock.advance(24LL * 3600 * 1000);
    s = state();
    EXPECT_EQ(s.attempts, 8);
    EXPECT_EQ(s.purchases, 5);
}

TEST_F(Ladder, AWinAboveTakesThePlaceAndPaysAndTheLoserIsTold) {
    strongTeam();
    const LadderState s = state();
    // Opponents come closest first, so the last one gives the largest jump. The player stands
    // last, which puts every opponent above.
    const std::string foe = s.ids[2];  // the farthest
    const int foeRank = std::stoi(s.ranks[2]);
    const std::int64_t diamonds = column("diamonds");
    Parsed p = ask(3003, {{"DRid", foe}, {"IsBattle", "true"}});
    ASSERT_TRUE(p.battle());
    // The bonus follows the battle block, so battle() has to consume the block first. It is five
    // diamonds for each place gained, on top of five for the win: from 9 to 6 it would be 15, and
    // 20 in all.
    const std::int32_t bonus = p.i32();
    EXPECT_TRUE(p.done());
    EXPECT_EQ(bonus, (s.rank - foeRank) * 5);
    EXPECT_EQ(column("diamonds"), diamonds + 5 + bonus);
    EXPECT_EQ(role::bagCount(world.db(), me(), 1627), 5);
    const LadderState after = state();
    EXPECT_EQ(after.rank, foeRank);
    EXPECT_EQ(after.attempts, 7);
    const std::int64_t foeId = std::stoll(foe);
    EXPECT_EQ(ranking::ladderRank(world.db(), foeId), s.rank);
    // The loser's row keeps who won and the place held before the fight, which is foeRank and not
    // the place the loser has now.
    auto told = world.db().one("SELECT challenger, rank_before FROM ladder WHERE account_id = ?", {foeId});
    EXPECT_EQ(told->i(0), me());
    EXPECT_EQ(told->i(1), foeRank);

    world.db().run("UPDATE ladder SET attempts = 0 WHERE account_id = ?", {me()});
    EXPECT_EQ(ask(3003, {{"DRid", foe}, {"IsBattle", "true"}}).result, 10000);
}

TEST_F(Ladder, AFightCarriesBothTeamsOwnStats) {
    // The battle screen's stat panels show what the block carries; players' teams
    // fight with their stats, the farm raid's as the ladder's.
    const LadderState s = state();
    const std::int64_t foe = std::stoll(s.ids[0]);
    Parsed p = ask(3003, {{"DRid", s.ids[0]}, {"IsBattle", "true"}});
    // The block carries the player's side first and the opponent's second, each as a name, power,
    // life and four stats. Dodge comes before armour here, while the mode hub's reply has them the
    // other way round.
    for (const std::int64_t account : {me(), foe}) {
        SCOPED_TRACE(account);
        const battle::TeamStats want = modes::teamStats(world.db(), account);
        // Guards against an empty comparison: if the stats were all zero, a reply full of zeros
        // would pass.
        EXPECT_GT(want.initiative + want.armour, 0);
        p.text();
        p.i32(), p.i32();  // power and life
        EXPECT_EQ(p.i32(), want.initiative);
        EXPECT_EQ(p.i32(), want.dodge);
        EXPECT_EQ(p.i32(), want.armour);
        EXPECT_EQ(p.i32(), want.superArmour);
    }
}

TEST_F(Ladder, AllSixBoardsAnswerInRankOrderWithTheOwnPlaceAndItsPrize) {
    for (const char* code : {"ZL", "MP", "JJ", "TT", "XL", "HL"}) {
        const Board b = board(code);
        ASSERT_FALSE(b.rows.empty()) << code;
        for (std::size_t i = 0; i < b.rows.size(); ++i) EXPECT_EQ(b.rows[i].rank, static_cast<int>(i) + 1) << code;
        // The equals sign is there even without a prize, as the bare "=" of the arena below shows,
        // so this checks the form of the text and not that something is paid.
        EXPECT_NE(b.prize.find('='), std::string::npos) << code;
    }
    const Board ladder = board("TT");
    EXPECT_EQ(ladder.rank, 9);
    EXPECT_EQ(ladder.prize, "1606,1605,1627=20000,100,10");  // places 4 to 10
    const Board arena = board("JJ");
    EXPECT_EQ(arena.rank, 0);  // the player has no points yet
    EXPECT_EQ(arena.prize, "=");
    // A score is enough to enter the board: the place goes from 0 to 1.
    ranking::setScore(world.db(), me(), "JJ", 100000);
    EXPECT_EQ(board("JJ").rank, 1);
    EXPECT_EQ(board("JJ").rows[0].name, "远行者");
    EXPECT_EQ(ask(2018, {{"ranking", "QQ"}}).result, 10000);
}

TEST_F(Ladder, ThePlaceHeldAtTenAtNightPaysItsPrizeOncePerDay) {
    state();
    // Read before the clock moves, so that the differences below are the prize. The player holds
    // place 9, whose prize is 20000 gold, 100 diamonds and 10 of item 1627.
    const std::int64_t diamonds = column("diamonds"), gold = column("gold");
    clock.advance(12 * kHourMs);  // nine at night
    state();
    EXPECT_EQ(column("diamonds"), diamonds);
    // Ten at night. The first look pays and the second must add nothing, hence exactly 100
    // diamonds and 10 items; gold is only bounded from below because idle income may add to it.
    clock.advance(kHourMs);
    state();
    state();
    EXPECT_EQ(column("diamonds"), diamonds + 100);
    EXPECT_GE(column("gold"), gold + 20000);
    EXPECT_EQ(role::bagCount(world.db(), me(), 1627), 10);
}
