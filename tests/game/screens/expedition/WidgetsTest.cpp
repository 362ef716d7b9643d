// The top bar, the power badge, the level-up toast, the offline-gains popup and
// the item cell.
#include "ExpeditionFixture.h"
#include "foundation/tools/RoleDataer.h"
#include "screens/expedition/mainpanel/FireNumber.h"
#include "screens/expedition/mainpanel/IncomeText.h"
#include "screens/expedition/mainpanel/LixianShow.h"
#include "screens/expedition/mainpanel/PartnerLvupPanel.h"
#include "screens/expedition/mainpanel/TitlePanel.h"
#include "uicontrol/GoodsImage.h"

namespace orl::game::test {

using WidgetsTest = ExpeditionFixture;

// The rate is given per second and shown per minute: 25 * 60 = 1500 becomes 1.5K, while 10 * 60 =
// 600 stays plain. 16,666,667 * 60 = 1,000,000,020 shows that amounts past a thousand million stay
// in M with their decimals.
TEST_F(WidgetsTest, IncomeLinesKeepNoFixedDecimalsAndLargeAmountsStayInMillions) {
    struct Case {
        std::int64_t perSecond;
        const char* line;
    };
    for (const Case& c :
         {Case{25, "每分金币:1.5K"}, Case{17, "每分金币:1.02K"}, Case{10, "每分金币:600"}, Case{20000, "每分金币:1.2M"},
          Case{16'666'667, "每分金币:1000.00002M"}, Case{20'000'000, "每分金币:1200M"}})
        EXPECT_EQ(TitlePanel::goldRateText(c.perSecond), c.line) << c.perSecond;
    // The general number format differs from the rate line: it keeps two decimals, so
    // 1,500,000,000 reads 1500.00M and not 1500M.
    EXPECT_EQ(GameConst::getNumberString(1234), "1.23K");
    EXPECT_EQ(GameConst::getNumberString(999), "999");
    EXPECT_EQ(GameConst::getNumberString(1'500'000'000), "1500.00M");
}

TEST_F(WidgetsTest, TheTopBarSetsTheIncomeRateAndPulsesOnlyWhileTheMainScreenShows) {
    auto& bar = stage.root().add<TitlePanel>();
    bar.initAssets();
    // Building the bar hands the summary's 25 gold a second to the player data, which earns by
    // that rate.
    EXPECT_EQ(data->incomeRate(), 25);
    EXPECT_EQ(bar.goldText().text(), "1.23K");
    EXPECT_EQ(bar.nameText().text(), "勇敢远行团");
    EXPECT_EQ(bar.vipShown(), 3);
    loop.runFor(1000);
    // The tick rewrote the income lines; the gold text waits for a pulse.
    EXPECT_EQ(bar.goldRateLine().text(), "每分金币:1.5K");
    EXPECT_EQ(bar.goldText().text(), "1.23K");

    bar.getGoldShow();
    std::vector<double> sizes;
    // Three frames with the main screen showing, then 20 with another panel, then five more. The
    // recorded sizes run on without a gap, so the pulse was held and not restarted or skipped.
    for (int i = 0; i < 3; ++i) {
        loop.step();
        sizes.push_back(bar.goldText().format().size);
    }
    showOther();
    steps(20);
    EXPECT_TRUE(bar.pulsing());
    showMain();
    for (int i = 0; i < 5; ++i) {
        loop.step();
        sizes.push_back(bar.goldText().format().size);
    }
    // One point less per frame from 30 to the resting 24; the last 24 is the frame after the end.
    EXPECT_EQ(sizes, (std::vector<double>{30, 29, 28, 27, 26, 25, 24, 24}));
    EXPECT_FALSE(bar.pulsing());
    EXPECT_EQ(bar.goldText().format().color.toRgb(), 0xFFFFFFu);
}

// The steps match the difference divided by 60 in whole numbers: 121 gives 2 and 6000 gives 100.
// The count ends one frame after the last full step, so 100 to 221 takes 60 + 1 = 61 frames. A
// fall, or a start from 0, is drawn at once.
TEST_F(WidgetsTest, ThePowerBadgeCountsUpOnlyWhenThePowerRose) {
    struct Case {
        std::int32_t from, to;
        int frames;  // frames until the target is drawn
        std::int32_t step;
    };
    for (const Case& c : {Case{0, 5000, 0, 0}, Case{500, 600, 101, 1}, Case{100, 221, 61, 2}, Case{8000, 7000, 0, 0},
                          Case{1000, 7000, 61, 100}}) {
        // The badge counts from this remembered number, not from the one it drew last, so it can
        // go on from the value before a rebuild.
        GameConst::oldNumer = c.from;
        auto& badge = stage.root().add<FireNumber>();
        badge.setNumber(c.to);
        if (c.frames == 0) {
            EXPECT_FALSE(badge.numbers().counting());
        } else {
            EXPECT_EQ(badge.numbers().step(), c.step);
            // Stops one frame short, to show that the count ends on the stated frame and not
            // earlier.
            steps(c.frames - 1);
            EXPECT_TRUE(badge.numbers().counting()) << c.from;
            steps(1);
        }
        EXPECT_FALSE(badge.numbers().counting()) << c.from;
        EXPECT_EQ(badge.numbers().shown(), c.to);
        EXPECT_EQ(GameConst::oldNumer, c.to);
        badge.disPose();
    }
    // Margins by size; a count-up stands still while another panel shows.
    auto& badge = stage.root().add<FireNumber>();
    for (auto [n, margin] : {std::pair{999, 40.0}, std::pair{1000, 20.0}, std::pair{100000, 0.0}}) {
        // From 0 there is no count-up, so the margin belongs to the final number.
        GameConst::oldNumer = 0;
        badge.setNumber(n);
        EXPECT_EQ(badge.numbers().margin(), margin) << n;
    }
    // A rise from 100000 would count, but with the other panel showing not even the first step is
    // drawn.
    badge.setNumber(100200);
    showOther();
    steps(30);
    EXPECT_EQ(badge.numbers().shown(), 100000);
}

// The toast looks for the main screen every two seconds and waits off the right edge at x 800
// until it finds it.
TEST_F(WidgetsTest, TheToastWaitsForTheMainScreenSlidesInHoldsAndGoes) {
    showOther();
    auto& toast = stage.root().add<PartnerLvupPanel>(401, 20);
    auto handle = toast.handle<Node>();
    loop.runFor(6000);
    EXPECT_EQ(toast.x, 800);
    showMain();
    loop.runFor(2000);  // the next two-second tick
    ASSERT_TRUE(toast.sliding());
    // 14 frames cover the 280 px from 800 to 520, that is 20 px a frame.
    steps(14);
    EXPECT_EQ(toast.x, 520);
    EXPECT_TRUE(toast.holding());
    showOther();  // the hold ends whatever is shown
    loop.runFor(5100);
    EXPECT_FALSE(handle);
}

// Two of 1101 become one entry with count 2, in order of first appearance. The extra entry of 5 is
// not added to it although the id is the same.
TEST_F(WidgetsTest, OfflineItemsMergeByIdAndTheExtraEntryStandsAlone) {
    auto items = LixianShow::itemsOf("[1101,1101,1102]", "1101,5");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].goodsId, "1101");
    EXPECT_EQ(items[0].count, 2);
    EXPECT_EQ(items[1].count, 1);
    EXPECT_EQ(items[2].goodsId, "1101");
    EXPECT_EQ(items[2].count, 5);
    // Item 1605 is a special case: one in the list stands for 100 and gets its own label.
    items = LixianShow::itemsOf("[1605]", "");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].count, 100);
    EXPECT_TRUE(items[0].name.starts_with("月卡领取:"));
    // Text that is no list, or an extra entry without a count, gives no items rather than an
    // error.
    EXPECT_TRUE(LixianShow::itemsOf("x", "12").empty());
    EXPECT_TRUE(LixianShow::itemsOf("", "").empty());
}

TEST_F(WidgetsTest, OfflineGainsGoOnByTouchAndTheAnnouncementFollowsOnceADay) {
    data->getPlayerGet(OfflineGains{900, 120, "[1101,1101,1102]", ""});
    // Read after the gains were handed over, so the equal value at the end shows that the popup
    // only displays them and adds nothing.
    const int gold = data->getPlayerGold();
    int announcements = 0;
    auto& popup = stage.root().add<LixianShow>([&] { ++announcements; });
    auto handle = popup.handle<Node>();
    // Four steps: gold, experience and the two merged items.
    EXPECT_EQ(popup.lastStep(), 4);
    EXPECT_EQ(popup.amountText(), "金钱:900");
    EXPECT_EQ(popup.pictureName(), "1117");
    tap(popup);
    EXPECT_EQ(popup.amountText(), "经验:120");
    loop.runFor(2000);  // nothing goes on by time
    EXPECT_EQ(popup.step(), 2);
    tap(popup);
    EXPECT_EQ(popup.pictureName(), "1101");
    EXPECT_TRUE(popup.amountText().ends_with("X2"));
    tap(popup);
    tap(popup);
    EXPECT_FALSE(handle);
    EXPECT_EQ(data->getPlayerGold(), gold);
    // The first run stores today's day: no announcement.
    EXPECT_EQ(announcements, 0);

    // Moves the calendar by one day. The first popup of the new day announces, and the one after
    // it on the same day does not.
    calendar.set(calendar.epochSeconds() + 86400);
    auto& next = stage.root().add<LixianShow>([&] { ++announcements; });
    for (int i = 0; i < 4; ++i) tap(next);
    EXPECT_EQ(announcements, 1);
    auto& again = stage.root().add<LixianShow>([&] { ++announcements; });
    for (int i = 0; i < 4; ++i) tap(again);
    EXPECT_EQ(announcements, 1);
}

// Records the last detail request as id, slot and count.
struct FakeBag : Owner, BagHost {
    std::vector<int> shown;
    void showGoods(int goodsId, int slot, int count) override { shown = {goodsId, slot, count}; }
};

TEST_F(WidgetsTest, AnItemCellOpensTheDetailUnlessItIsDisplayOnly) {
    FakeBag bag;
    // The link refers to a local bag, so it is reset before the test returns.
    GameConst::packagePanel.set(bag);
    auto& reward = stage.root().add<GoodsImage>(true, 1101, 1, GoodsImage::kDisplayOnly);
    EXPECT_EQ(reward.countText(), "1");  // shown also when it is 1
    tap(reward);
    EXPECT_TRUE(bag.shown.empty());
    auto& cell = stage.root().add<GoodsImage>(true, 1102, 7, 3);
    // Moved aside so that the two cells do not lie on each other and the tap is clearly this
    // one's.
    cell.moveTo(200, 0);
    tap(cell);
    // The cell takes the count before the slot, but the bag is given the slot first, hence 3
    // before 7.
    EXPECT_EQ(bag.shown, (std::vector<int>{1102, 3, 7}));
    // An empty cell holds a single child and no picture or count of an item.
    auto& empty = stage.root().add<GoodsImage>(false, 0, 0, 4);
    EXPECT_EQ(empty.numChildren(), 1);
    GameConst::packagePanel.reset();
}

}  // namespace orl::game::test
