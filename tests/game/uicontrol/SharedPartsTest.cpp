/*
 * Checks the small shared helpers of the screens: short count texts, reward lists, grid places,
 * page turning, ring places, and the dim, panel and close button of a dialog. The helpers that
 * only compute are run over tables of inputs and expected results, with no stage. The dialog cases
 * use the fixture's stage and loop: they build nodes under the stage root, then read their bounds
 * or send touches through the stage.
 */
#include "KitFixture.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/Paging.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/RewardList.h"
#include "uicontrol/TileCount.h"

namespace orl::game::test {

TEST(TileCount, CutsToWholeThousandsAndMillions) {
    // The rest is cut off, not rounded: 1999 gives 1K and 2'500'000 gives 2M. Millions are the
    // largest unit, so 3'000'000'000 stays 3000M.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},      {1000, "1K"},
        {1999, "1K"},      {15'500, "15K"},   {999'999, "999K"},
        {1'000'000, "1M"}, {2'500'000, "2M"}, {3'000'000'000, "3000M"},
    };
    for (const auto& [n, shown] : cases) EXPECT_EQ(tileCount(n), shown) << n;
}

TEST(RewardList, PairsIdsWithTheirCounts) {
    // The ids decide the length of the list. A missing or unreadable count becomes 0, and an empty
    // id still uses up its count, so later pairs stay aligned.
    struct Case {
        const char* ids;
        const char* counts;
        std::vector<std::pair<std::string, std::int64_t>> rewards;
    } cases[] = {
        {"1601,1627", "5,2", {{"1601", 5}, {"1627", 2}}},
        {"", "5", {}},                                                     // no ids: no rewards
        {"1601,1627,1613", "5", {{"1601", 5}, {"1627", 0}, {"1613", 0}}},  // missing counts read 0
        {"1601", "x", {{"1601", 0}}},
        {"1601,,1627", "1,2,3", {{"1601", 1}, {"", 2}, {"1627", 3}}},  // an empty id keeps its place
        {"1601", "3000000000", {{"1601", 3'000'000'000}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::int64_t>> got;
        for (const Reward& r : rewardsOf(c.ids, c.counts)) got.emplace_back(r.id, r.count);
        EXPECT_EQ(got, c.rewards) << c.ids << " / " << c.counts;
    }
    // The size is asserted first because the next line indexes the second reward.
    ASSERT_EQ(rewardsOf("1|2", "3|4", "|").size(), 2u);
    EXPECT_EQ(rewardsOf("1|2", "3|4", "|")[1].count, 4);
}

TEST(RewardList, GridPlacesFillARowThenStartTheNext) {
    const Point first{100, 740};
    // Index 9 in rows of 4 is column 1 of row 2: x = 100 + 135, y = 740 + 2 * 130.
    const std::pair<std::size_t, Point> cases[] = {
        {0, {100, 740}},
        {3, {505, 740}},
        {4, {100, 870}},
        {9, {235, 1000}},
    };
    for (const auto& [index, at] : cases) {
        const Point p = gridPlace(index, first, 135, 4, 130);
        EXPECT_DOUBLE_EQ(p.x, at.x) << index;
        EXPECT_DOUBLE_EQ(p.y, at.y) << index;
    }
    EXPECT_DOUBLE_EQ(gridPlace(2, first, 90, 0, 50).y, 840);  // no row length: one tile a row
}

TEST(Paging, StopsAtTheEndsOrWrapsRound) {
    // Without wrap a step past an end stays on that end; with wrap it lands on the other end, so 3
    // + 1 in 1..3 gives 1.
    struct Case {
        int page, step, first, last;
        bool wrap;
        int turned;
    } cases[] = {
        {0, 1, 0, 4, false, 1}, {4, 1, 0, 4, false, 4}, {0, -1, 0, 4, false, 0}, {3, 1, 1, 3, true, 1},
        {1, -1, 1, 3, true, 3}, {2, -1, 1, 3, true, 1}, {0, 1, 0, 0, false, 0},  {0, 1, 0, 0, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnPage(c.page, c.step, c.first, c.last, c.wrap), c.turned)
            << c.page << (c.step > 0 ? "+" : "-") << " in " << c.first << ".." << c.last;
}

TEST(Paging, RingPlacesStayOnTheRingWhicheverWayItTurns) {
    // The front item stands at its place, the others follow round the ring.
    for (int front = 0; front < 4; ++front) EXPECT_EQ(ringPlace(front, front, 4, 2), 2);
    // Item 1 is one step after front item 0, which stands at place 2, so it gets 3. Item 3 is
    // three steps on: 2 + 3 = 5, which wraps to 1 of 4.
    EXPECT_EQ(ringPlace(1, 0, 4, 2), 3);
    EXPECT_EQ(ringPlace(3, 0, 4, 2), 1);
    // Turned many times either way, a place never leaves 0..places-1.
    int place = 2;
    for (int k = 0; k < 13; ++k) place = ringPlace(place, 1, 5);
    // Each turn by 1 lowers the place by one. 2 - 13 = -11 leaves remainder -1 in C++, so 5 is
    // added to reach 4.
    EXPECT_EQ(place, ((2 - 13) % 5 + 5) % 5);
    for (int k = 0; k < 13; ++k) place = ringPlace(place, -1, 5);
    EXPECT_EQ(place, 2);
}

using DialogFrameTest = KitFixture;

TEST_F(DialogFrameTest, AStoppingDimKeepsTouchesFromTheScreenBeneath) {
    for (dialog::DimTouches touches : {dialog::DimTouches::Stop, dialog::DimTouches::Pass}) {
        auto& screen = stage.root().add<Node>();
        int screenTouches = 0;
        screen.listen(screen.touch(), [&](TouchEvent&) { ++screenTouches; });
        auto& beneath = screen.add<PartnerBaidi>(720, 1280, "baidi");
        int beneathTouches = 0;
        beneath.listen(beneath.touch(), [&](TouchEvent&) { ++beneathTouches; });
        auto& popup = screen.add<Node>();
        dialog::addDim(popup, 0.5, touches);
        stage.touch(TouchEvent::Phase::Began, 1, {300, 300});
        stage.touch(TouchEvent::Phase::Ended, 1, {300, 300});
        EXPECT_EQ(beneathTouches, 0);
        // The popup is a sibling of the node beneath, which therefore gets nothing either way. A
        // passing dim lets both phases, Began and Ended, bubble up to the common parent.
        EXPECT_EQ(screenTouches, touches == dialog::DimTouches::Stop ? 0 : 2);
        screen.disPose();
        loop.step();
    }
}

TEST_F(DialogFrameTest, ADimFromATopCoversDownToTheScreensFoot) {
    auto& host = stage.root().add<Node>();
    // The last argument is the top edge: the dim loses height there instead of moving down past
    // the screen's foot.
    auto& dim = dialog::addDim(host, 0.75, dialog::DimTouches::Pass, 120);
    EXPECT_DOUBLE_EQ(dim.alpha, 0.75);
    const Rect b = dim.boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(b.y, 120);
    EXPECT_DOUBLE_EQ(b.bottom(), dialog::kScreenH);
    EXPECT_DOUBLE_EQ(b.w, dialog::kScreenW);
}

TEST_F(DialogFrameTest, TheCloseButtonSitsOnThePanelsCornerAndCloses) {
    auto& host = stage.root().add<Node>();
    const Rect frame{60, 400, 600, 450};
    dialog::addPanel(host, frame);
    int closed = 0;
    auto& close = dialog::addCloseButton(
        host, [&] { ++closed; }, "Test.close", 1.5, 0.95);
    // The offsets push the button outward, right and up: its right edge is at 660 + 6 and its top
    // at 400 - 10.
    dialog::placeAtCorner(close, frame, 6, 10);
    const Rect b = close.boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(b.right(), frame.right() + 6);
    EXPECT_DOUBLE_EQ(b.y, frame.y - 10);
    EXPECT_DOUBLE_EQ(b.w, 90 * 1.5);
    EXPECT_EQ(host.findByName("Test.close"), &close);
    tap(close);
    EXPECT_EQ(closed, 1);
}

}  // namespace orl::game::test
