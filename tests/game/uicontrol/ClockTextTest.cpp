// The countdowns' clock texts: the hours padded or not, minutes and seconds
// always two digits, and a count below zero read as zero.
#include <gtest/gtest.h>

#include "uicontrol/ClockText.h"

using namespace orl::game;

TEST(ClockText, PadsMinutesAndSecondsAndTheHoursOnlyWhenAsked) {
    struct Case {
        int seconds;
        bool padHours;
        const char* text;
    } cases[] = {
        {14'399, true, "03:59:59"}, {1, true, "00:00:01"},   {-3, true, "00:00:00"}, {36'000, true, "10:00:00"},
        {7200, false, "2:00:00"},   {605, false, "0:10:05"}, {-3, false, "0:00:00"}, {360'000, false, "100:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(clockText(c.seconds, c.padHours), c.text) << c.seconds << c.padHours;
}
