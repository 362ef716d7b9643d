// The trial tower in the whole game against the real server: a floor won through the
// playback comes back a floor higher, a reset for a hundred diamonds starts at
// floor 1 again, and a VIP's one-key climb runs back to the best floor.

#include <fmt/format.h>

#include "journeys/ModesGame.h"
#include "screens/modes/shilianta/ShilianTishiDialog.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "server/features/Roles.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct TowerJourney : ModesGame {
    ShiwlianMain& openTower() {
        openMode(YaosaiLogo::SHILIANTA);
        ShiwlianMain& tower = panelOf<ShiwlianMain>();
        EXPECT_TRUE(until([&] { return tower.floorLabel(2) != "等待数据"; }));
        return tower;
    }
};
}  // namespace

TEST_F(TowerJourney, WinAFloorResetAndClimbBackWithOneKey) {
    setRole("max_map = 17, diamonds = 150, vip = 2");
    world.db().run("UPDATE partner SET level = 900 WHERE account_id = ?", {account});
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ShiwlianMain& tower = openTower();
    EXPECT_EQ(tower.floorShown(), "001");
    EXPECT_FALSE(tower.lowerShown());
    EXPECT_EQ(tower.infoText(4), "金币:1000");
    // At floor 1 the reset is refused.
    tap(tower.resetButton());
    EXPECT_EQ(lastNotice(), "亲，你已经在第一层了哟");
    ASSERT_TRUE(noticesGone());

    for (int floor = 1; floor <= 2; ++floor) {
        auto* now = &panelOf<ShiwlianMain>();
        ASSERT_TRUE(until([&] { return now->floorShown() == fmt::format("{:03}", floor); }));
        steps(40);
        tap(now->fightButton());
        playFightThrough();
        ASSERT_TRUE(model().getIsBattleWin());
    }
    auto* third = &panelOf<ShiwlianMain>();
    ASSERT_TRUE(until([&] { return third->floorShown() == "003"; }));
    EXPECT_TRUE(third->lowerShown());
    EXPECT_EQ(third->floorLabel(3), "第2层");
    EXPECT_EQ(server::role::bagCount(world.db(), account, 1608), 2);

    // Reset for a hundred diamonds.
    steps(40);
    tap(third->resetButton());
    auto* confirm = static_cast<ShilianTishiDialog*>(third->getChildByName("ShilianTishiDialog"));
    ASSERT_NE(confirm, nullptr);
    tap(confirm->confirm());
    ASSERT_TRUE(settled());
    EXPECT_EQ(third->floorShown(), "001");
    EXPECT_EQ(serverValue("diamonds"), 50);
    EXPECT_EQ(model().getPlayerZuanshi(), 50);

    // One key back to floor 3: the climb, then the gems of floors 1 and 2.
    steps(40);
    tap(third->oneKeyButton());
    ASSERT_TRUE(settled());
    EXPECT_EQ(third->floorShown(), "003");
    EXPECT_TRUE(third->climbing());
    steps(ShiwlianMain::kClimbFrames + 2);
    EXPECT_FALSE(third->climbing());
    EXPECT_EQ(server::role::bagCount(world.db(), account, 1608), 4);
    EXPECT_EQ(model().getPlayerZuanshi(), serverValue("diamonds"));
}

}  // namespace orl::game::test
