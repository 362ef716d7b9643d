// The whole tutorial in one game: a fresh install, the opening movies, the
// prologue and role creation, then every step from the guide's greeting to its
// farewell by touches alone, through the story, the farm, the tavern, the
// roster, the arena and the change of map; the next login ends the tutorial.

#include "foundation/tools/Panels.h"
#include "journeys/GameFixture.h"
#include "journeys/GameHands.h"
#include "journeys/TutorialWalk.h"

namespace orl::game::test {

namespace {
struct WholeTutorial : GameFixture {
    std::int64_t count(const std::string& sql) { return world.db().one(sql)->i(0); }
    // The press that ends a step comes before the screen it opens.
    bool atHub() {
        return until([&] { return main->nowPanel() == Panels::YAOSAI && !main->isLoading(); });
    }
    void relaunch() {
        main->disPose();
        host->step(2);
        main = nullptr;
        GameConst::socketData.reset();
        start();
        enter();
    }
};

// The stored steps in play order: 33 is never stored, and 47, 54, 68 and 72
// only inside the call that replaces them with 50, 59, 71 and 73.
std::vector<int> storedInOrder() {
    std::vector<int> steps;
    for (int s = 0; s <= GuideSteps::kLastStep; ++s) {
        const bool never = s == 33 || (s >= 47 && s <= 49) || (s >= 54 && s <= 58) || (s >= 68 && s <= 70) || s == 72;
        if (!never) steps.push_back(s);
    }
    return steps;
}
}  // namespace

TEST_F(WholeTutorial, ANewPlayerFollowsTheGuideFromTheGreetingToTheFarewell) {
    start();
    enter();
    GameHands hands(*this);
    TutorialWalk walk(hands);

    // Movies, prologue and role creation bring the main screen with the greeting.
    ASSERT_TRUE(hands.playUntil([&] { return main->nowPanel() == Panels::MAIN && guideStep() == 0; }))
        << driver.describeScreen();
    EXPECT_EQ(count("SELECT count(*) FROM role"), 1);
    // The creation's farm set-up laid the three plots, and its arena look drew eight opponents.
    EXPECT_TRUE(until([&] { return count("SELECT count(*) FROM arena_opponent") == 8; }, 5000));
    EXPECT_EQ(count("SELECT count(*) FROM farm_plot"), 3);

    // Map 1's stories and boss, then the fortress.
    ASSERT_TRUE(walk.to(14));
    EXPECT_TRUE(atHub());
    EXPECT_EQ(serverInt("max_map"), 2);
    EXPECT_EQ(world.db().one("SELECT tasks FROM role")->s(0), "31,32,33,");  // map 2's entries all open

    // The farm: a first tree on plot 1, then back to the fortress.
    ASSERT_TRUE(walk.to(23));
    EXPECT_TRUE(atHub());
    EXPECT_EQ(count("SELECT kind FROM farm_plot WHERE plot = 1 AND account_id = (SELECT account_id FROM role)"), 1);

    // The tavern's gold recruitment, the new partner's card, then the roster.
    ASSERT_TRUE(walk.to(34));
    EXPECT_EQ(count("SELECT count(*) FROM partner"), 2);
    ASSERT_TRUE(walk.to(40));
    EXPECT_TRUE(until([&] { return count("SELECT count(*) FROM partner WHERE slot >= 0") == 2; }, 5000));

    // The arena: its first card beaten, then the way back to the fortress.
    ASSERT_TRUE(walk.to(60));
    EXPECT_TRUE(atHub());
    EXPECT_EQ(count("SELECT wins FROM arena"), 1);

    // The main screen, the map chooser, map 2 and the closing lines.
    ASSERT_TRUE(walk.to(GuideSteps::kLastStep));
    ASSERT_TRUE(until([&] { return main->guidewin() == nullptr; })) << "the overlay stays";
    EXPECT_EQ(main->nowPanel(), Panels::MAIN);
    EXPECT_TRUE(until([&] { return serverInt("map") == 2; }, 5000));
    std::vector<int> seen = hands.seen();
    if (seen.back() != guideStep()) seen.push_back(guideStep());
    EXPECT_EQ(seen, storedInOrder());
    EXPECT_EQ(model().getPlayerZuanshi(), serverInt("diamonds"));

    // The next login ends the tutorial for good, and the wallet is the server's.
    relaunch();
    ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN && !main->isLoading(); }))
        << driver.describeScreen();
    EXPECT_EQ(guideStep(), GuideSteps::kOver);
    EXPECT_EQ(main->guidewin(), nullptr);
    EXPECT_EQ(model().getPlayerZuanshi(), serverInt("diamonds"));
    EXPECT_EQ(model().loginSummary().GameCoin, serverInt("gold"));
    const auto fresh = goldAsSummaryLands([] { GameConst::socket->send_Action1008([] {}); });
    ASSERT_TRUE(fresh) << driver.describeScreen();
    EXPECT_EQ(*fresh, serverInt("gold"));
}

}  // namespace orl::game::test
