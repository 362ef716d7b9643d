// The dragon valley in the whole game against the real server: a re-roll for its price,
// a fight through the playback that takes an attempt and pays one goods, and
// the hour after which the attempt comes back by itself.

#include "journeys/ModesGame.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "server/features/Roles.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct ValleyJourney : ModesGame {
    HeilongMain& openValley() {
        openMode(YaosaiLogo::HEILONG);
        HeilongMain& valley = panelOf<HeilongMain>();
        EXPECT_TRUE(until([&] { return !valley.attemptsText().empty(); }));
        return valley;
    }
};
}  // namespace

TEST_F(ValleyJourney, ReRollFightAndWaitAnHourForTheAttempt) {
    setRole("max_map = 15, diamonds = 45");
    ASSERT_NO_FATAL_FAILURE(enterGame());
    HeilongMain& valley = openValley();
    EXPECT_EQ(valley.attemptsText(), "3/3");
    EXPECT_EQ(valley.timeText(), "00:00:00");

    // A re-roll for twenty diamonds.
    tap(valley.reroll());
    auto* confirm = static_cast<JieguSureWin*>(valley.getChildByName("JieguSureWin"));
    ASSERT_NE(confirm, nullptr);
    tap(*confirm->findByName("JieguSureWin.confirm"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverValue("diamonds"), 25);
    EXPECT_EQ(model().getPlayerZuanshi(), 25);

    // A weak guard, fought and beaten: one kind of goods is paid.
    world.db().run("UPDATE valley SET guard_power = 10 WHERE account_id = ?", {account});
    main->LoadingHeilongAssets();
    auto* again = &panelOf<HeilongMain>();
    ASSERT_TRUE(settled());
    steps(40);
    tap(again->fight());
    playFightThrough();
    ASSERT_TRUE(model().getIsBattleWin());
    const std::int64_t soul = server::role::bagCount(world.db(), account, 1602);
    const std::int64_t wood = server::role::bagCount(world.db(), account, 1618);
    const std::int64_t gems = server::role::bagCount(world.db(), account, 1608);
    EXPECT_EQ((soul > 0) + (wood > 0) + (gems > 0), 1);
    if (soul > 0) {
        EXPECT_EQ(model().getPlayerHunjie(), soul);
    }
    if (wood > 0) {
        EXPECT_EQ(model().getPlayerMucai(), wood);
    }

    auto* back = &panelOf<HeilongMain>();
    ASSERT_TRUE(until([&] { return back->attemptsText() == "2/3"; }));
    EXPECT_EQ(back->timeText(), "01:00:00");
    play(1050);
    EXPECT_EQ(back->timeText(), "00:59:59");
    // An hour later the screen asks by itself and the attempt is back.
    play(3600 * 1000);
    ASSERT_TRUE(until([&] { return back->attemptsText() == "3/3"; }));
    EXPECT_EQ(model().getPlayerZuanshi(), serverValue("diamonds"));
}

TEST_F(ValleyJourney, NoAttemptLeftIsDrawnRedAndSendsNoFight) {
    setRole("max_map = 15");
    ASSERT_NO_FATAL_FAILURE(enterGame());
    HeilongMain& valley = openValley();
    world.db().run("UPDATE valley SET attempts = 0, regen_ms = ? WHERE account_id = ?", {serverClock.nowMs(), account});
    main->LoadingHeilongAssets();
    auto* empty = &panelOf<HeilongMain>();
    ASSERT_TRUE(until([&] { return empty->attemptsText() == "0/3"; }));
    EXPECT_EQ(empty->attemptsColour(), 0xFF7D5Au);
    steps(40);
    tap(empty->fight());
    EXPECT_EQ(lastNotice(), "黑龙谷没有守卫了");
    EXPECT_EQ(main->nowPanel(), Panels::HEILONG);
    (void)valley;
}

}  // namespace orl::game::test
