/*
 * Picks the unit by size and divides as integers: 1999 prints 1K, and negative counts print in
 * full.
 */
#include "uicontrol/TileCount.h"

namespace orl::game {

namespace {
constexpr std::int64_t kThousand = 1000, kMillion = 1'000'000;
}

std::string tileCount(std::int64_t n) {
    if (n < kThousand) return std::to_string(n);
    if (n < kMillion) return std::to_string(n / kThousand) + "K";
    return std::to_string(n / kMillion) + "M";
}

}  // namespace orl::game
