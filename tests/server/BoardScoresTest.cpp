// The arena, trial tower and dragon valley report the player's score to their
// boards (2018): absent before the first win, placed with the won points after.
#include "server/ModesFixture.h"

using namespace orl::server;
using namespace orl::server::test;

namespace {
struct Place {
    std::int32_t rank = 0;
    std::int32_t value = -1;  // the player's row on the board; -1 when it is not listed
};

struct BoardScores : ModesFixture {
    Place placeOn(const std::string& board) {
        Parsed p = ask(2018, {{"ranking", board}});
        EXPECT_EQ(p.result, 0) << board;
        Place place;
        place.rank = p.i32();
        p.text();
        const std::int32_t n = p.i32();
        for (std::int32_t k = 0; k < n; ++k) {
            p.i32();  // the record's length
            const std::string name = p.text();
            p.i32();
            const std::int32_t value = p.i32();
            p.i32();
            const std::int32_t rank = p.i32();
            if (name == "远行者") {
                place.value = value;
                EXPECT_EQ(rank, place.rank) << board;
            }
        }
        EXPECT_TRUE(p.done()) << board;
        return place;
    }
    // Wins the fight a request starts; a battle block follows its state fields.
    void win(int action, const Keys& keys, int stateInts, int stateTexts = 0) {
        Parsed p = ask(action, keys);
        ASSERT_EQ(p.result, 0) << action;
        for (int k = 0; k < stateInts; ++k) p.i32();
        for (int k = 0; k < stateTexts; ++k) p.text();
        ASSERT_TRUE(p.battle()) << action;
    }
};
}  // namespace

TEST_F(BoardScores, AWinInEachModePutsThePlayerOnItsBoard) {
    for (const char* board : {"JJ", "XL", "HL"}) EXPECT_EQ(placeOn(board).rank, 0) << board;
    ask(2013);  // the valley's guard is drawn at the starting power
    strongTeam();
    world.db().run("UPDATE valley SET guard_power = 10 WHERE account_id = ?", {account});
    // The arena's cards are drawn at the first look; weak ones make every fight a win.
    ask(2012);
    world.db().run("UPDATE arena_opponent SET power = 10 WHERE account_id = ?", {account});

    // The arena's first card, twice as many points after a second win.
    win(2012, {{"JJCNum", "1"}}, 0);
    const Place arena = placeOn("JJ");
    EXPECT_GT(arena.rank, 0);
    EXPECT_EQ(arena.value, 10);
    win(2012, {{"JJCNum", "2"}}, 0);
    EXPECT_EQ(placeOn("JJ").value, 20);

    // Tower floors 1 and 2: the board holds the highest floor won.
    win(2015, {{"next", "1"}}, 4);
    win(2015, {{"next", "2"}}, 4);
    const Place tower = placeOn("XL");
    EXPECT_GT(tower.rank, 0);
    EXPECT_EQ(tower.value, 2);
    // A reset and a climb again below the best floor leave the score.
    set("diamonds = 1000");
    ASSERT_EQ(ask(2015, {{"UserRefresh", "true"}}).result, 0);
    win(2015, {{"next", "1"}}, 4);
    EXPECT_EQ(placeOn("XL").value, 2);

    // The valley's guard: its state comes before the battle block, and only the player's side.
    Parsed p = ask(2013, {{"IsBattle", "true"}});
    ASSERT_EQ(p.result, 0);
    p.i32();
    p.text();
    for (int k = 0; k < 8; ++k) p.i32();
    p.text();
    for (int k = 0; k < 6; ++k) p.i32();
    const std::int32_t steps = p.i32();
    for (std::int32_t s = 0; s < steps; ++s) p.at += static_cast<std::size_t>(le(p.body, p.at));
    ASSERT_EQ(p.u8(), 1);
    const Place valley = placeOn("HL");
    EXPECT_GT(valley.rank, 0);
    EXPECT_EQ(valley.value, 15);
}
