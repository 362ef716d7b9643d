// The school game in the whole game against the real server: a short swipe is mocked, long
// swipes spend gloves and pay their awards, and a knock-out pays, stands the
// figure up again and hands out steel gloves.

#include "journeys/ModesGame.h"
#include "platform/packs/MovieClip.h"
#include "screens/modes/school/SchoolWin.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/YaosaiLogo.h"

namespace orl::game::test {

namespace {
struct SchoolJourney : ModesGame {
    SchoolWin& openSchool() {
        openMode(YaosaiLogo::XUNBAO);
        SchoolWin& school = panelOf<SchoolWin>();
        EXPECT_TRUE(until([&] { return school.blood() > 0; }));
        return school;
    }
    // A swipe across the middle of the screen, dx long, over a few frames.
    void swipe(double dx, double y = 700) {
        host->touchBegin({360 - dx / 2, y});
        steps(3);
        host->touchMove({360, y});
        steps(3);
        host->touchEnd({360 + dx / 2, y});
        host->step();
    }
};
}  // namespace

TEST_F(SchoolJourney, AShortSwipeIsMockedLongOnesSpendGlovesAndAKnockOutPays) {
    setRole("max_map = 9");
    ASSERT_NO_FATAL_FAILURE(enterGame());
    SchoolWin& school = openSchool();
    EXPECT_EQ(school.blood(), 100);
    EXPECT_EQ(school.ordinaryText(), "普通手套 20");

    swipe(100);  // 100 px is not enough
    EXPECT_EQ(lastNotice(), "请大力一点，不让我爽，我是不会给你东西的！");
    ASSERT_TRUE(noticesGone());
    const std::int64_t gold = model().getPlayerGold();
    swipe(300);
    EXPECT_EQ(school.blood(), 99);
    EXPECT_FALSE(school.takingSwipes());
    ASSERT_TRUE(settled());
    EXPECT_EQ(school.ordinaryText(), "普通手套 19");
    // The first award is gold, credited by the goods notice as the server did.
    EXPECT_EQ(model().getPlayerGold(), gold + 500);
    ASSERT_TRUE(until([&] { return school.takingSwipes(); }));

    // Steel gloves: none yet.
    tap(school.steelButton());
    EXPECT_EQ(school.glove(), SchoolWin::kSteel);
    swipe(-300);
    EXPECT_EQ(lastNotice(), "钢铁手套数量不足！");
    ASSERT_TRUE(noticesGone());
    tap(school.ordinaryButton());
    EXPECT_EQ(school.glove(), SchoolWin::kOrdinary);

    // One health left: the next hit knocks the figure out.
    world.db().run("UPDATE school SET health = 1 WHERE account_id = ?", {account});
    main->LoadingXunbaoAssets();
    auto* again = &panelOf<SchoolWin>();
    ASSERT_TRUE(until([&] { return again->blood() == 1; }));
    const std::int32_t diamonds = model().getPlayerZuanshi();
    swipe(-400);
    EXPECT_TRUE(again->knockingOut());
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().getPlayerZuanshi(), diamonds + 50);
    ASSERT_TRUE(until([&] { return again->takingSwipes(); }));
    EXPECT_EQ(again->blood(), 100);
    EXPECT_EQ(again->steelText(), "钢铁手套 3");
    EXPECT_EQ(model().getPlayerZuanshi(), serverValue("diamonds"));
}

}  // namespace orl::game::test
