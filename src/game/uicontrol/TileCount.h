#pragma once
// The count of goods as a reward tile prints it under its picture: whole units
// of a thousand (K) or a million (M), so that it fits the tile's corner.

#include <cstdint>
#include <string>

namespace orl::game {

// 999, 1K, 999K, 2M: the units are cut, never rounded up.
std::string tileCount(std::int64_t n);

}  // namespace orl::game
