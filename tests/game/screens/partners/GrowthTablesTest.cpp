// The client's growth price lists and the arithmetic the strengthening screen
// and the inheritance preview show: shortfall prices, deductions, gains,
// the strengthening share and where a digit number starts.
#include <gtest/gtest.h>

#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "screens/partners/quanghuatupo/NeedGoods.h"
#include "screens/partners/quanghuatupo/QiangTuMainWin.h"
#include "screens/partners/quanghuatupo/QianghuaNum.h"

using namespace orl::game;

// Only the shortfall is priced: 5 needed with 2 owned leaves 3, and 3900 is 1300 for each. The
// mucaineed figures fit 2 for each full ten, with one ten as the least: 19 short costs 2, 25 costs
// 4, 2688 costs 536, and 5 still costs 2. The deduction is the smaller of need and stock, so 7
// owned against 5 gives 5.
TEST(GrowthTables, ANeedPricesItsShortfallAndUsesTheStock) {
    const struct {
        const char* id;
        std::int32_t need, owned;
        std::int64_t price;
        std::int32_t deduction;
    } cases[] = {
        {"gam3", 5, 7, 0, 5},           {"gam3", 5, 5, 0, 5},
        {"gam3", 5, 2, 3900, 2},        {"mucaineed", 50, 45, 2, 45},
        {"mucaineed", 25, 0, 4, 0},     {"mucaineed", 100, 0, 20, 0},
        {"mucaineed", 2688, 0, 536, 0}, {"gam5", 1, 0, 625 * 28 * 2, 0},
        {"xunzhang", 1, 0, 20, 0},      {"gunjie", 1, 0, 144, 0},
        {"gam1", 2, 0, 96, 0},          {"1601", 3, 0, 0, 0},
        {"mucaineed", 9, 0, 2, 0},      {"mucaineed", 19, 0, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NeedGoods::priceOf(c.id, c.need, c.owned), c.price) << c.id << " " << c.need << "/" << c.owned;
        EXPECT_EQ(NeedGoods::deductionOf(c.need, c.owned), c.deduction) << c.id;
    }
}

TEST(GrowthTables, RowsGainsAndSharesFollowTheLists) {
    // The lists end at 29 and 4, and the next level has no row. An absent row turns into an empty
    // text here, which fails the comparison instead of throwing.
    EXPECT_EQ(QiangTuMainWin::getQianghuaNeed(29).value_or(""), "6032500,2688,0,0,0,1,1");
    EXPECT_FALSE(QiangTuMainWin::getQianghuaNeed(30));
    EXPECT_EQ(QiangTuMainWin::getTupoNeed(4).value_or(""), "15,55000000,15,0,0,0,0,0,5");
    EXPECT_FALSE(QiangTuMainWin::getTupoNeed(5));
    EXPECT_EQ(growth::breachGain(570, 4), 24000);
    EXPECT_EQ(growth::breachGain(570, 5), 0);
    EXPECT_EQ(growth::breachGain(569, 0), 1720);
    EXPECT_EQ(growth::breachGainTotal(101, 2), 475 + 1000);
    // Each level adds 1% up to 10, 3% up to 20 and 5% up to 30: level 20 has 10 + 30 = 40%, level
    // 30 has 40 + 50 = 90%.
    const std::pair<int, double> shares[] = {{0, 0}, {10, 0.10}, {11, 0.13}, {20, 0.40}, {21, 0.45}, {30, 0.90}};
    // Starts below zero so that level 0, whose share is 0, passes the check that shares never
    // fall.
    double last = -1;
    for (auto [level, share] : shares) {
        EXPECT_DOUBLE_EQ(growth::StrengthenGainRatio(level), share) << level;
        EXPECT_GE(growth::StrengthenGainRatio(level), last);
        last = growth::StrengthenGainRatio(level);
    }
    for (auto [level, text] : {std::pair{10, "1%"}, {11, "3%"}, {20, "3%"}, {21, "5%"}})
        EXPECT_STREQ(growth::strengthenStepText(level), text) << level;
    EXPECT_EQ(growth::inheritCost(569), 300);
    EXPECT_EQ(growth::inheritCost(570), 600);
    EXPECT_EQ(growth::inheritCost(199), 20);
}

// The start goes by the count of digits: three and four give 50, five give 25, seven give 0. Two
// digits also start at 0.
TEST(GrowthTables, ADigitNumberStartsFurtherInWhenShort) {
    for (auto [num, start] : {std::pair<std::int64_t, double>{99, 0}, {100, 50}, {9999, 50}, {12345, 25}, {9999999, 0}})
        EXPECT_EQ(QianghuaNum::startOf(num), start) << num;
}
