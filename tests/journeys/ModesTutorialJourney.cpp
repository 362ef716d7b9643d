// The tutorial's stretches in the side modes, played by touches against the real
// server: from the hub's arena step (41) through the arena's talks, its first
// card (45), the fight, the talks after it and its back button (59) to the hub
// again (60); and the last lines at the hub (71, 73) until the overlay closes.

#include "journeys/ModesJourneyFixture.h"
#include "screens/expedition/guide/GuideSteps.h"
#include "screens/modes/jingji/EnPanel.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/UIButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct TutorialJourney : ModesJourney {
    GuideWin* guide = nullptr;
    // Taps the guide's bubble once it has slid in.
    void tapBubble() {
        ASSERT_TRUE(until([&] { return guide->bubbleArrived(); }));
        tap(guide->bubble());
    }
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
    tap(arenaButton);
    steps(8);
    auto* arena = shownAs<JingjiWin>();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(prefs->getGuideStep(), 42);
    ASSERT_TRUE(until([&] { return arena->card(0) != nullptr; }));

    // Three talks, then the pointer over the first card.
    for (int step : {42, 43, 44}) {
        EXPECT_EQ(guide->shownStep(), step);
        tapBubble();
    }
    ASSERT_EQ(guide->shownStep(), 45);
    ASSERT_TRUE(inHoles(*arena->card(0)));
    tap(*arena->card(0));
    EXPECT_EQ(prefs->getGuideStep(), 46);
    playFightThrough();

    // Back in the arena: the talks after the first win, then the way back.
    auto* after = shownAs<JingjiWin>();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(until([&] { return after->card(0) && after->card(0)->beaten(); }));
    EXPECT_EQ(guide->shownStep(), 46);
    for (int step : {46, 50, 51, 52, 53}) {
        EXPECT_EQ(guide->shownStep(), step);
        tapBubble();
    }
    ASSERT_EQ(guide->shownStep(), 59);
    ASSERT_TRUE(inHoles(after->back()));
    tap(after->back().button());
    EXPECT_EQ(prefs->getGuideStep(), 60);
    ASSERT_NE(shownAs<YaoSaiPanel>(), nullptr);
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
    tapBubble();  // 71 → 72, shown as the farewell
    ASSERT_EQ(prefs->getGuideStep(), 73);
    EXPECT_EQ(guide->shownStep(), 73);
    tapBubble();  // 73 → 74: the overlay goes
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
