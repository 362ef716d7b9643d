// The mode hub played against the real server: the strip fills from the reply,
// a locked mode tells its map, the red dots are those of the previous reply, the
// attribute tips open once, and the tutorial's pointed button is the only one
// that answers. The hub's own journeys play the whole game, opened from the
// bottom bar; the tutorial's farm step plays on the side modes' root, which
// starts the tutorial there (the whole game resumes a stored tutorial only
// before its second step).

#include "journeys/ModesGame.h"
#include "journeys/ModesHands.h"
#include "journeys/ModesJourneyFixture.h"
#include "platform/display/Image.h"
#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"
#include "screens/modes/yaosai/ShuxingTishiDialog.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct HubJourney : ModesGame {
    // The fortress from the bottom bar; from the fortress itself by way of the
    // expedition, as its button does nothing while the fortress shows.
    YaoSaiPanel& fortress() {
        if (main->nowPanel() == Panels::YAOSAI) {
            tapWhenShown("bottom.expedition");
            if (!until([&] { return main->nowPanel() == Panels::MAIN && !main->isLoading(); }))
                throw DriverError("the main screen never came back; on screen: " + driver.describeScreen());
        }
        return openHub();
    }
    void press(YaosaiFunctionButton& b) {
        tap(b);
        steps(YaosaiFunctionButton::kPressFrames + 2);
    }
};
struct HubTutorialJourney : ModesJourney {
    YaoSaiPanel& openHub() {
        root->LoadingBaozangAssets();
        auto* hub = shownAs<YaoSaiPanel>();
        EXPECT_TRUE(settled());
        return *hub;
    }
    void press(YaosaiFunctionButton& b) {
        tap(b);
        steps(YaosaiFunctionButton::kPressFrames + 2);
    }
};
}  // namespace

TEST_F(HubJourney, ALockedModeTellsItsMapAndTheStripShowsTheServersTeam) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    YaoSaiPanel& hub = fortress();
    EXPECT_EQ(main->bottom()->marked(), BottomBtn::kModeHub);
    ASSERT_TRUE(until([&] { return !hub.statTexts()[4].empty(); }));
    const auto stats = server::modes::teamStats(world.db(), account);
    const std::int64_t power = server::role::teamPower(world.db(), account, world.config().tablesDir);
    EXPECT_EQ(hub.statTexts(), (std::vector<std::string>{std::to_string(stats.initiative), std::to_string(stats.armour),
                                                         std::to_string(stats.dodge), std::to_string(stats.superArmour),
                                                         std::to_string(power), std::to_string(power * 10)}));
    EXPECT_EQ(model().getPlayerZuanshi(), serverValue("diamonds"));

    // Map 1: only the arena is open.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104}) EXPECT_FALSE(hub.button(id)->clickCan()) << id;
    EXPECT_TRUE(hub.button(YaosaiLogo::JINGJI)->clickCan());
    press(*hub.button(YaosaiLogo::NONGCHANG));
    ASSERT_FALSE(lastNotice().empty());
    EXPECT_EQ(lastNotice(), "在通过第1个副本后开启");
    ASSERT_TRUE(noticesGone());
    press(*hub.button(YaosaiLogo::TUANDUI));
    EXPECT_EQ(lastNotice(), "在通过第31个副本后开启");
    EXPECT_EQ(main->nowPanel(), Panels::YAOSAI);
    ASSERT_TRUE(noticesGone());

    // The first opening of a run shows no dot; the arena's waits for the next one.
    EXPECT_FALSE(hub.button(YaosaiLogo::JINGJI)->dotShown());
    ASSERT_EQ(model().getOpenArr()[0], 1);
    YaoSaiPanel& again = fortress();
    EXPECT_TRUE(again.button(YaosaiLogo::JINGJI)->dotShown());
    EXPECT_FALSE(again.button(YaosaiLogo::NONGCHANG)->dotShown());

    // Reaching map 2 opens the farm, equality counting.
    setRole("max_map = 2");
    summaryFromServer();
    YaoSaiPanel& third = fortress();
    ASSERT_TRUE(third.button(YaosaiLogo::NONGCHANG)->clickCan());
    press(*third.button(YaosaiLogo::NONGCHANG));
    EXPECT_TRUE(until([&] { return main->nowPanel() == Panels::NONGCHANG; })) << driver.describeScreen();
}

TEST_F(HubJourney, ALongTimePlayersFiguresKeepInsideTheirOwnCells) {
    ASSERT_TRUE(orl::test::registerSystemFonts());
    // Team equipment of many levels: five-figure stats, an eight-figure power.
    world.db().run("INSERT INTO team_gear(account_id, zl, xg, hj, sb, bt) VALUES (?, 90000, 9000, 9000, 9000, 9000)",
                   {account});
    ASSERT_NO_FATAL_FAILURE(enterGame());
    YaoSaiPanel& hub = fortress();
    ASSERT_TRUE(until([&] { return !hub.statTexts()[4].empty(); }));
    constexpr double kStripWidth = 680;
    // Each row from left to right, as statTexts() numbers the stats.
    const std::vector<std::vector<int>> rows = {{4, 5}, {0, 1, 2, 3}};
    for (const auto& row : rows)
        for (std::size_t k = 0; k < row.size(); ++k) {
            const TextField& value = hub.statValue(row[k]);
            EXPECT_GE(value.text().size(), 5u) << row[k];
            EXPECT_GT(value.textWidth(), 0) << value.text();
            EXPECT_EQ(value.numLines(), 1) << value.text();
            EXPECT_LE(value.textWidth(), value.boxWidth()) << value.text();
            const double limit = k + 1 < row.size() ? hub.statIcon(row[k + 1]).x : kStripWidth;
            EXPECT_LT(value.x + value.boxWidth(), limit) << value.text();
        }
}

TEST_F(HubJourney, TheStripOpensOneTipsDialogThatExplainsTheFourStats) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    YaoSaiPanel& hub = fortress();
    tap(hub.strip());
    auto* tips = static_cast<ShuxingTishiDialog*>(hub.getChildByName("ShuxingTishiDialog"));
    ASSERT_NE(tips, nullptr);
    // The language pack's help text 9: initiative, armour, dodge, super armour in that order.
    ASSERT_EQ(tips->rowTexts().size(), 4u);
    EXPECT_EQ(tips->rowTexts()[0].rfind("先攻", 0), 0u);
    EXPECT_EQ(tips->rowTexts()[1].rfind("护甲", 0), 0u);
    EXPECT_EQ(tips->rowTexts()[2].rfind("闪避", 0), 0u);
    EXPECT_EQ(tips->rowTexts()[3].rfind("霸体", 0), 0u);
    // The dim takes the second touch: still one dialog.
    tap(hub.strip());
    int dialogs = 0;
    for (int i = 0; i < hub.numChildren(); ++i) dialogs += hub.childAt(i)->name == "ShuxingTishiDialog";
    EXPECT_EQ(dialogs, 1);
    tap(tips->closeButton());
    steps(1);
    EXPECT_EQ(hub.getChildByName("ShuxingTishiDialog"), nullptr);
}

TEST_F(HubTutorialJourney, AtTheTutorialsFarmStepOnlyTheFarmButtonAnswers) {
    setRole("max_map = 2");
    summaryFromServer();
    GuideWin& guide = root->startTutorial();
    prefs->reSetGuideStep(14);
    YaoSaiPanel& hub = openHub();
    EXPECT_EQ(guide.shownStep(), 14);
    ModesHands hands(*this);
    ASSERT_TRUE(TutorialWalk(hands).to(15));
    // The hole of step 15 also lies over parts of the arena and school buttons.
    press(*hub.button(YaosaiLogo::JINGJI));
    EXPECT_EQ(root->panel, Panels::YAOSAI);
    EXPECT_EQ(prefs->getGuideStep(), 15);
    press(*hub.button(YaosaiLogo::NONGCHANG));
    EXPECT_EQ(prefs->getGuideStep(), 16);
    EXPECT_EQ(root->panel, Panels::NONGCHANG);
}

}  // namespace orl::game::test
