// The dragon valley played against the real server: a re-roll for its price,
// a fight through the playback that takes an attempt and pays one goods, and
// the hour after which the attempt comes back by itself.

#include "journeys/ModesJourneyFixture.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "server/features/Roles.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct ValleyJourney : ModesJourney {
    HeilongMain& openValley() {
        root->LoadingBaozangAssets();
        auto* hub = shownAs<YaoSaiPanel>();
        EXPECT_TRUE(settled());
        tap(*hub->button(YaosaiLogo::HEILONG));
        steps(YaosaiFunctionButton::kPressFrames + 2);
        auto* valley = shownAs<HeilongMain>();
        EXPECT_NE(valley, nullptr);
        EXPECT_TRUE(until([&] { return !valley->attemptsText().empty(); }));
        return *valley;
    }
};
}  // namespace

TEST_F(ValleyJourney, ReRollFightAndWaitAnHourForTheAttempt) {
    setRole("max_map = 15, diamonds = 45");
    summaryFromServer();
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
    EXPECT_EQ(data->getPlayerZuanshi(), 25);

    // A weak guard, fought and beaten: one kind of goods is paid.
    world.db().run("UPDATE valley SET guard_power = 10 WHERE account_id = ?", {account});
    root->LoadingHeilongAssets();
    auto* again = shownAs<HeilongMain>();
    ASSERT_TRUE(settled());
    steps(40);
    tap(again->fight());
    playFightThrough();
    ASSERT_TRUE(data->getIsBattleWin());
    const std::int64_t soul = server::role::bagCount(world.db(), account, 1602);
    const std::int64_t wood = server::role::bagCount(world.db(), account, 1618);
    const std::int64_t gems = server::role::bagCount(world.db(), account, 1608);
    EXPECT_EQ((soul > 0) + (wood > 0) + (gems > 0), 1);
    if (soul > 0) {
        EXPECT_EQ(data->getPlayerHunjie(), soul);
    }
    if (wood > 0) {
        EXPECT_EQ(data->getPlayerMucai(), wood);
    }

    auto* back = shownAs<HeilongMain>();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(until([&] { return back->attemptsText() == "2/3"; }));
    EXPECT_EQ(back->timeText(), "01:00:00");
    play(1050);
    EXPECT_EQ(back->timeText(), "00:59:59");
    // An hour later the screen asks by itself and the attempt is back.
    play(3600 * 1000);
    ASSERT_TRUE(until([&] { return back->attemptsText() == "3/3"; }));
    EXPECT_EQ(data->getPlayerZuanshi(), serverValue("diamonds"));
}

TEST_F(ValleyJourney, NoAttemptLeftIsDrawnRedAndSendsNoFight) {
    setRole("max_map = 15");
    summaryFromServer();
    HeilongMain& valley = openValley();
    world.db().run("UPDATE valley SET attempts = 0, regen_ms = ? WHERE account_id = ?", {serverClock.nowMs(), account});
    root->LoadingHeilongAssets();
    auto* empty = shownAs<HeilongMain>();
    ASSERT_TRUE(until([&] { return empty->attemptsText() == "0/3"; }));
    EXPECT_EQ(empty->attemptsColour(), 0xFF7D5Au);
    steps(40);
    tap(empty->fight());
    EXPECT_EQ(main->notices.back(), "黑龙谷没有守卫了");
    EXPECT_EQ(root->panel, Panels::HEILONG);
    (void)valley;
}

}  // namespace orl::game::test
