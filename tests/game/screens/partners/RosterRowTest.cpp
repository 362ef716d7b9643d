// The roster row's experience bar: how full it reads for a partner's experience.
#include <gtest/gtest.h>

#include <limits>

#include "screens/partners/partner/PartnerPanel.h"

using namespace orl::game;

// Fractions are cut, not rounded, so 99.9 of 100 reads 99. A level need of 0 reads 0 instead of
// dividing. The huge case reaches 214748364700 percent, beyond a 32-bit int, and must still read
// 100.
TEST(RosterRow, TheExperienceBarReadsWholePercentsUpToFull) {
    constexpr double kHuge = std::numeric_limits<std::int32_t>::max();
    const struct {
        double exp, levelExp;
        int percent;
    } cases[] = {
        {0, 100, 0},     {9, 100, 9}, {10, 100, 10}, {99.9, 100, 99}, {100, 100, 100},
        {250, 100, 100}, {5, 0, 0},   {0, 0, 0},     {-5, 100, 0},    {kHuge, 1, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartnerPanel::expPercent(c.exp, c.levelExp), c.percent) << c.exp << "/" << c.levelExp;
}
