// The tutorial's stretches in the side modes, played by touches against the real
// server: from the hub's arena step (41) through the arena's talks, its first
// card (45), the fight, the talks after it and its back button (59) to the hub
// again (60); and the last lines at the hub (71, 73) until the overlay closes.

#include "foundation/tools/GuideSteps.h"
#include "journeys/ModesHands.h"
#include "journeys/ModesJourneyFixture.h"
#include "screens/modes/jingji/EnPanel.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/UIButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct TutorialJourney : ModesJourney {
    GuideWin* guide = nullptr;
    // The grid cell under the middle of a control lies in the pointer step's holes.
    bool inHoles(Node& control) {
        const Rect b = control.boundsIn(nullptr);
        const int cell = GuideWin::cellAt({b.x + b.w / 2, b.y + b.h / 2});
        const auto& holes = guide->nowOutIndex();
        return std::find(holes.begin(), holes.end(), cell) != holes.end();
    }
};
}  // namespace

TEST_F(TutorialJourney, TheArenaStepsFromTheHubButtonToTheWayBack) {
    guide = &root->startTutorial();
    prefs->reSetGuideStep(41);
    root->LoadingBaozangAssets();
    auto* hub = shownAs<YaoSaiPanel>();
    ASSERT_TRUE(settled());
    EXPECT_EQ(guide->shownStep(), 41);
    YaosaiFunctionButton& arenaButton = *hub->button(YaosaiLogo::JINGJI);
    ASSERT_TRUE(inHoles(arenaButton));
    // The farm button partly under the same hole does nothing.
    tap(*hub->button(YaosaiLogo::NONGCHANG));
    steps(8);
    EXPECT_EQ(root->panel, Panels::YAOSAI);
    ModesHands hands(*this);
    TutorialWalk walk(hands);
    ASSERT_TRUE(walk.to(42));  // the walk touches the pointed arena button
    ASSERT_TRUE(until([&] { return shownAs<JingjiWin>() != nullptr; }));
    auto* arena = shownAs<JingjiWin>();
    EXPECT_EQ(prefs->getGuideStep(), 42);
    ASSERT_TRUE(until([&] { return arena->card(0) != nullptr; }));

    // Three talks, then the pointer over the first card.
    ASSERT_TRUE(walk.to(45));
    ASSERT_EQ(guide->shownStep(), 45);
    ASSERT_TRUE(inHoles(*arena->card(0)));
    ASSERT_TRUE(walk.to(46));
    ASSERT_TRUE(until([&] { return root->battle && root->shown == root->battle; }));

    // Back in the arena after the fight: the talks after the first win, then the way back.
    ASSERT_TRUE(walk.to(50));
    auto* after = shownAs<JingjiWin>();
    ASSERT_NE(after, nullptr) << "the fight does not end in the arena";
    ASSERT_TRUE(until([&] { return after->card(0) && after->card(0)->beaten(); }));
    ASSERT_TRUE(walk.to(59));
    ASSERT_EQ(guide->shownStep(), 59);
    ASSERT_TRUE(inHoles(after->back()));
    ASSERT_TRUE(walk.to(60));
    ASSERT_TRUE(until([&] { return shownAs<YaoSaiPanel>() != nullptr; }));
    // Step 60 points at the bottom bar's expedition button, which the root lays.
    EXPECT_EQ(guide->shownStep(), 60);
    EXPECT_EQ(data->getPlayerZuanshi(), serverValue("diamonds"));
}

TEST_F(TutorialJourney, TheLastLinesPlayAtTheHubAndTheOverlayClosesAtStepSeventyFour) {
    guide = &root->startTutorial();
    Handle<GuideWin> overlay = guide->handle<GuideWin>();
    prefs->reSetGuideStep(71);
    root->LoadingBaozangAssets();
    ASSERT_TRUE(settled());
    EXPECT_EQ(guide->shownStep(), 71);
    ModesHands hands(*this);
    TutorialWalk walk(hands);
    ASSERT_TRUE(walk.to(73));  // 71 → 72, shown as the farewell
    ASSERT_EQ(prefs->getGuideStep(), 73);
    EXPECT_EQ(guide->shownStep(), 73);
    ASSERT_TRUE(walk.to(74));  // the overlay goes
    loop.step();
    EXPECT_EQ(prefs->getGuideStep(), 74);
    EXPECT_FALSE(overlay);
    // The hub answers every button again.
    auto* hub = shownAs<YaoSaiPanel>();
    tap(*hub->button(YaosaiLogo::JINGJI));
    steps(8);
    EXPECT_EQ(root->panel, Panels::JINGJI);
}

}  // namespace orl::game::test
