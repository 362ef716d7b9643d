// The arena in the whole game against the real server: from the hub by touch, a card beaten
// through the playback comes back stamped with the first box open and two more
// medals, a VIP renews the opponents for fifty diamonds, and a fight refused by
// the server plays nothing and leaves no way back behind.

#include "journeys/ModesGame.h"
#include "screens/modes/jingji/EnPanel.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "server/features/Roles.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct ArenaJourney : ModesGame {
    void SetUp() override {
        ModesGame::SetUp();
        if (!HasFatalFailure()) enterGame();
    }
    JingjiWin& openArena() {
        openMode(YaosaiLogo::JINGJI);
        JingjiWin& arena = panelOf<JingjiWin>();
        EXPECT_TRUE(until([&] { return arena.card(7) != nullptr; }));
        return arena;
    }
    std::int64_t medals() { return server::role::bagCount(world.db(), account, 1617); }
};
}  // namespace

TEST_F(ArenaJourney, ABeatenCardComesBackStampedWithTheFirstBoxOpenAndTwoMedals) {
    JingjiWin& arena = openArena();
    EXPECT_EQ(arena.fightsText(), "10/10");
    EXPECT_EQ(arena.countdownText(), "2:00:00");
    EXPECT_FALSE(arena.boxOpen(0));
    EXPECT_DOUBLE_EQ(arena.barShown(), 0);
    const std::int32_t medalsBefore = model().getPlayerXunzhang();
    // Gold earned while the screen is up shows in its title bar at the next second.
    model().setmapgold(0);
    model().addPlayerGold(250);
    const std::string gold = GameConst::getNumberString(model().getPlayerGold());
    play(1050);
    EXPECT_EQ(arena.countdownText(), "1:59:59");
    auto* top = static_cast<FunctionNomaTop*>(arena.findByName("FunctionNomaTop"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->counterTexts().at(0), gold);

    tap(*arena.card(0));
    playFightThrough();
    ASSERT_TRUE(model().getIsBattleWin());
    // The result screen's way back opens a new arena, which asks again.
    auto* again = &panelOf<JingjiWin>();
    ASSERT_TRUE(until([&] { return again->card(0) != nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(until([&] { return again->card(0) && again->card(0)->beaten(); }));
    EXPECT_TRUE(again->boxOpen(0));
    EXPECT_FALSE(again->boxOpen(1));
    // Each box's medals stand under it, open or closed, where they can be read.
    for (int b = 0; b < 3; ++b) {
        const Rect box = again->box(b).boundsIn(again), medals = again->medalRow(b).boundsIn(again);
        EXPECT_LE(box.y + box.h, medals.y) << b;
        EXPECT_GT(medals.h, 0) << b;
    }
    EXPECT_DOUBLE_EQ(again->barShown(), JingjiWin::kBarPerWin);
    EXPECT_EQ(again->fightsText(), "9/10");
    EXPECT_EQ(medals(), 2);
    EXPECT_EQ(model().getPlayerXunzhang(), medalsBefore + 2);
    EXPECT_EQ(GameConst::beforeBattlePanel, 0);
    EXPECT_EQ(model().getPlayerZuanshi(), serverValue("diamonds"));
}

TEST_F(ArenaJourney, AVipRenewsTheOpponentsForFiftyDiamondsAndANonVipIsToldWhy) {
    JingjiWin& arena = openArena();
    tap(arena.refresh());
    EXPECT_EQ(lastNotice(), "不可刷新，成为VIP就可以无限刷新了");
    ASSERT_TRUE(noticesGone());

    setRole("vip = 1, diamonds = 120");
    summaryFromServer();
    main->LoadingJingjiAssets();
    auto* vip = &panelOf<JingjiWin>();
    ASSERT_TRUE(until([&] { return vip->card(7) != nullptr; }));
    ASSERT_TRUE(settled());
    steps(40);  // the button takes touches again
    tap(vip->refresh());
    auto* confirm = static_cast<JieguSureWin*>(vip->getChildByName("JieguSureWin"));
    ASSERT_NE(confirm, nullptr);
    tap(*confirm->findByName("JieguSureWin.confirm"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverValue("diamonds"), 70);
    EXPECT_EQ(model().getPlayerZuanshi(), 70);
}

TEST_F(ArenaJourney, ARefusedFightPlaysNothingAndAskesForTheCycleAgain) {
    JingjiWin& arena = openArena();
    // The server has counted ten losses: the card still looks open on this screen.
    world.db().run("UPDATE arena SET fails = 10 WHERE account_id = ?", {account});
    const int fights = main->nowPanel();
    tap(*arena.card(1));
    ASSERT_TRUE(settled());
    EXPECT_EQ(main->nowPanel(), fights);
    EXPECT_EQ(GameConst::beforeBattlePanel, 0);
    ASSERT_TRUE(until([&] { return arena.fightsText() == "0/10"; }));
    // Now the screen knows: no request goes out.
    tap(*arena.card(2));
    EXPECT_EQ(lastNotice(), "挑战次数不足");
}

}  // namespace orl::game::test
