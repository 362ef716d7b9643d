// The rules of the farm and ladder screens that hold without a server: plot
// states at the ripening edge, the texts of pictures and raids, the drawer's
// choice, the ladder's card order and note, and the boards' counts and drags.
#include <gtest/gtest.h>

#include <set>

#include "screens/farm/FamrViewPanel.h"
#include "screens/farm/FarmRules.h"
#include "screens/farm/ZhongzhiPanel.h"
#include "screens/ladder/RankRow.h"
#include "screens/ladder/TiantiWin.h"
#include "screens/ladder/ZhizunParts.h"
#include "uicontrol/DragList.h"

using namespace orl::game;

// A countdown of 0 does not prove ripeness: at 14'399'500 ms the half second left is cut to 0
// whole seconds while the plot is still unripe. A planting time ahead of the server's, as with
// -5000, is not clamped and adds 5 seconds to the 14'400.
TEST(FarmRules, APlotRipensAtFourHoursOfServerTimeAndCountsDownBefore) {
    constexpr std::int64_t planted = 1'700'000'000'000;
    struct Case {
        std::int64_t elapsedMs;
        bool ripe;
        int countdown;
    } cases[] = {
        {14'400'000, true, 0}, {14'399'000, false, 1}, {14'399'500, false, 0},
        {0, false, 14'400},    {-5000, false, 14'405},
    };
    for (const Case& c : cases) {
        const auto s = farm::plotState(planted, planted + c.elapsedMs);
        EXPECT_EQ(s.ripe, c.ripe) << c.elapsedMs;
        EXPECT_EQ(s.countdown, c.countdown) << c.elapsedMs;
    }
    // A planting time of 0 means no crop, so the huge elapsed time it would give must not count as
    // ripe.
    EXPECT_FALSE(farm::plotState(0, planted).ripe);  // empty
    EXPECT_EQ(farm::plotState(0, planted).countdown, 0);
}

TEST(FarmRules, TextsOfPicturesNoticesAndRaids) {
    EXPECT_EQ(farm::pictureOf(0, false), "null");
    EXPECT_EQ(farm::pictureOf(2, false), "small");
    EXPECT_EQ(farm::pictureOf(3, true), "jingyan");
    EXPECT_EQ(farm::harvestNotice(3, "666"), "获得经验666,它将平分给你的上阵伙伴");
    EXPECT_EQ(farm::raidGoods(2), "1618");
    constexpr std::int64_t now = 1'800'000'000'000;
    // Ages are cut to whole units: 90 seconds read as one minute, and 25 hours below as one day.
    EXPECT_EQ(farm::timeAgo(now, now - 90'000), "1分钟前抢夺");
    EXPECT_EQ(farm::timeAgo(now, now - 30'000), "刚刚抢夺！");
    EXPECT_EQ(farm::timeAgo(now, now - 25 * 3'600'000LL), "1天前抢夺");
    EXPECT_EQ(farm::timeAgo(now, now - 2 * 3'600'000LL), "2小时前抢夺");
    EXPECT_EQ(farm::timeAgo(now, now + 60'000), "刚刚抢夺！");  // ahead of the device's clock
    EXPECT_EQ(farm::serverTimeMs("2026/1/2 3:04:05") + 1000, farm::serverTimeMs("2026/1/2 3:04:06"));
    EXPECT_EQ(farm::serverTimeMs("2026-01-02"), 0);
    EXPECT_EQ(ZhongzhiPanel::yieldText(2, 0), "可收获经验:0");
    // The amount scales with the second argument: 7 times 666 gives 4662.
    EXPECT_EQ(ZhongzhiPanel::yieldText(2, 7), "可收获经验:4662");
    // A target's frame by the tier of its partner, flash gold apart.
    const std::pair<int, const char*> frames[] = {{0, "bbg"},   {199, "bbg"}, {200, "vbg"}, {399, "lbg"},
                                                  {400, "zbg"}, {569, "jbg"}, {570, "sbg"}, {700, "sbg"}};
    for (const auto& [id, frame] : frames) EXPECT_STREQ(FamrViewPanel::frameOf(id), frame) << id;
}

// Three targets or none are returned without relying on the draws: a source stuck on 0.0 could
// never yield three distinct indices.
TEST(FarmRules, TheDrawerShowsFewTargetsInOrderAndThreeDistinctOfMany) {
    auto never = [] { return 0.0; };
    EXPECT_TRUE(farm::drawTargets(0, never).empty());
    EXPECT_EQ(farm::drawTargets(3, never), (std::vector<int>{0, 1, 2}));
    // A source that keeps repeating itself still gives three distinct targets.
    const double draws[] = {0.1, 0.1, 0.1, 0.5, 0.5, 0.9};
    int k = 0;
    // Each draw is scaled by the count and cut down: 0.1 of 5 gives 0, 0.5 gives 2 and 0.9 gives
    // 4. Repeats are passed over, so it takes all six draws to find the third index.
    const auto picked = farm::drawTargets(5, [&] { return draws[k++ % 6]; });
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
    EXPECT_EQ(picked, (std::vector<int>{0, 2, 4}));
}

TEST(LadderRules, CardsStandLowestPlacedLeftAndTheNoteShowsOnlyALoss) {
    // The result holds indices into the input, not placings: 140 is the lowest place and sits at
    // index 2, so 2 comes first.
    EXPECT_EQ(TiantiWin::cardOrder({120, 95, 140}), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(TiantiWin::attackNote(0, "甲", 30, 45), "");
    EXPECT_EQ(TiantiWin::attackNote(7, "甲", 30, 45), "玩家 甲 挑战了你，你的排名从第 30 名变为第 45 名");
    // Going from 50 to 45 is a gain, as smaller numbers rank higher.
    EXPECT_EQ(TiantiWin::attackNote(7, "甲", 50, 45), "");
}

TEST(LadderRules, BoardRankArtAndDragBounds) {
    EXPECT_EQ(rankArt(3).medal, "num3");
    EXPECT_EQ(rankArt(3).frame, "kuang3");
    EXPECT_EQ(rankArt(12).medal, "");
    EXPECT_EQ(rankArt(12).frame, "kuang4");
    EXPECT_STREQ(zhizunBoard(1).unranked, "200名以外");
    EXPECT_STREQ(zhizunBoard(4).unranked, "1000名以外");

    const DragBounds rows{790, 790, 10, 790};
    EXPECT_EQ(dragOffset(20, 1500, rows), 0);
    EXPECT_EQ(dragOffset(-300, 1500, rows), -300);
    EXPECT_EQ(dragOffset(-900, 1500, rows), 790 - 1500 - 10);
    EXPECT_EQ(dragOffset(-200, 600, rows), 0);  // shorter than its window: stays
    const DragBounds board{1010, 1050, 0, 1060};
    // The furthest offset is the fourth bound less the list's length and the third bound: 1060 -
    // 1500 - 0 = -440. The rows above cannot show which bound counts, since three of theirs are
    // 790.
    EXPECT_EQ(dragOffset(-2000, 1500, board), 1060 - 1500);
}
