/*
 * Splits a count of seconds into clock fields by division and remainder.
 */
#include "uicontrol/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

namespace orl::game {

namespace {
constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;
}  // namespace

// Hours do not roll over into days: 90000 gives 25:00:00, and 3725 gives 1:02:05, or 01:02:05 when
// padded.
std::string clockText(int seconds, bool padHours) {
    const int s = std::max(0, seconds);
    const int h = s / kSecondsPerHour, m = s % kSecondsPerHour / kSecondsPerMinute, r = s % kSecondsPerMinute;
    return padHours ? fmt::format("{:02}:{:02}:{:02}", h, m, r) : fmt::format("{}:{:02}:{:02}", h, m, r);
}

}  // namespace orl::game
