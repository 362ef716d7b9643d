// Journeys of the expedition in the whole game against the real server: a
// returning player's offline gains touched away and the walk behind the main
// screen, and the map chooser opened from its button, refusing veiled and too
// strong maps and moving the team to one it can hold. The server's own records
// are checked.

#include <cstdint>
#include <string>

#include "journeys/ModesGame.h"
#include "screens/expedition/mainpanel/GuankaPanel.h"
#include "screens/expedition/mainpanel/LixianShow.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/Map.h"
#include "screens/expedition/mainpanel/Nowmappanel.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "server/features/Roles.h"

namespace orl::game::test {

namespace {
constexpr std::int64_t kHourMs = 3'600'000;

struct ExpeditionJourney : ModesGame {
    MainPanel& mainPanel() {
        if (!until([&] { return dynamic_cast<MainPanel*>(main->panel()) && !main->isLoading(); }))
            throw DriverError("the main screen never came; on screen: " + driver.describeScreen());
        return *dynamic_cast<MainPanel*>(main->panel());
    }
    // The title, the login and the main screen, with the offline gains left up.
    void enterMainScreen() {
        start();
        enter();
        ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN && main->mainPanelBuilt(); }))
            << driver.describeScreen();
        mainPanel();
    }
    // The gold as the summary left it: the income tick may add to it while the
    // loop waits on the wall clock, and the server's clock stands still meanwhile.
    std::int32_t goldAtSummary = 0;
    void summaryWithGold() {
        bool in = false;
        GameConst::socket->send_Action1008([&] {
            in = true;
            goldAtSummary = model().getPlayerGold();
        });
        ASSERT_TRUE(until([&] { return in; }));
    }
    int noticesUp() {
        int n = 0;
        for (int i = 0; i < main->numChildren(); ++i)
            if (auto* notice = dynamic_cast<TishiWin*>(main->childAt(i)); notice && !notice->disposed()) ++n;
        return n;
    }
};
}  // namespace

TEST_F(ExpeditionJourney, AReturningPlayerTapsThroughTheGainsAndWatchesTheWalk) {
    serverClock.advance(kHourMs);
    ASSERT_NO_FATAL_FAILURE(enterMainScreen());
    EXPECT_EQ(model().getLixianGold(), 3600 * server::role::goldPerSecond(1));
    MainPanel& panel = mainPanel();
    ASSERT_TRUE(until([&] { return panel.overlays().getChildByName("LixianShow") != nullptr; }))
        << driver.describeScreen();
    auto* gains = static_cast<LixianShow*>(panel.overlays().getChildByName("LixianShow"));
    EXPECT_EQ(gains->amountText(), "金钱:" + std::to_string(3600 * server::role::goldPerSecond(1)));
    auto handle = gains->handle<Node>();
    for (int i = 0; i < 8 && handle; ++i) tap(*gains);
    EXPECT_FALSE(handle);
    ASSERT_TRUE(settled());

    // The walk: the ground scrolls, a monster is struck, a coin flies into the bar.
    auto& walk = panel.walking();
    ASSERT_TRUE(until([&] { return walk.backdrop().built(); }, 5000)) << "the map never came";
    const double ground = walk.backdrop().tile(0).y;
    const std::int32_t goldBefore = model().getPlayerGold();
    play(1000);
    EXPECT_LT(walk.backdrop().tile(0).y, ground);
    play(7000);
    ASSERT_GE(walk.hitCount(), 1);
    // The model's gold rose each second at the map's rate.
    EXPECT_GE(model().getPlayerGold() - goldBefore, 7 * server::role::goldPerSecond(1));
    ASSERT_TRUE(until([&] { return panel.title().pulsing(); }));
    EXPECT_EQ(panel.title().goldText().text(), GameConst::getNumberString(model().getPlayerGold()));

    // The two-minute refresh, overlapping another request, leaves the server's figures.
    play(120'000 - 8000 - 50);
    GameConst::socket->send_Action2120([] {});
    play(200);
    ASSERT_TRUE(settled());
    summaryWithGold();
    EXPECT_EQ(goldAtSummary, serverValue("gold"));
}

TEST_F(ExpeditionJourney, TheChooserRefusesVeilsAndWeaknessAndMovesTheStrong) {
    setRole("max_map = 3, tasks = '34,35,36,'");
    ASSERT_NO_FATAL_FAILURE(enterGame());
    MainPanel& panel = mainPanel();
    tapWhenShown("guankaButton");
    ASSERT_TRUE(until([&] { return panel.chooserOpen(); })) << driver.describeScreen();
    auto& chooser = panel.chooser();
    ASSERT_TRUE(settled());
    const int before = noticesUp();
    tap(*chooser.card(4));  // veiled: nothing
    EXPECT_EQ(noticesUp(), before);
    const std::int32_t need = chooser.card(3)->required();
    ASSERT_LT(model().getzhanli(), need);  // too little power
    tap(*chooser.card(3));
    ASSERT_EQ(noticesUp(), before + 1);
    EXPECT_EQ(lastNotice(), Nowmappanel::refusal(need));
    ASSERT_TRUE(noticesGone());

    world.db().run("UPDATE partner SET level = 300 WHERE account_id = ?", {account});
    summaryFromServer();
    ASSERT_GT(model().getzhanli(), need);
    tap(*chooser.card(3));
    ASSERT_TRUE(until([&] { return model().getNowMap() == 3; }));
    EXPECT_FALSE(panel.chooserOpen());
    EXPECT_EQ(serverValue("map"), 3);
    // Story buttons of map 3 from the reply's open list; the backdrop follows.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(panel.storyShown(0));
    EXPECT_EQ(panel.juqing(0), 34);
    ASSERT_TRUE(until([&] { return panel.walking().backdrop().shownBackground() == "assets/maps/mapbg3.jpg"; }));
    // The income follows with the next summary.
    summaryFromServer();
    EXPECT_EQ(model().getMapCoin(), server::role::goldPerSecond(3));
}

}  // namespace orl::game::test
