#pragma once
// The rewards of a row as the server sends them: the goods ids in one list and
// their counts in another at the same positions. Reward rows read them this way
// and lay their tiles on a grid of a fixed pitch.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"

namespace orl::game {

struct Reward {
    std::string id;
    std::int64_t count = 0;
};

// The rewards of "1601,1627" with "5,2". An empty id list holds none; a count
// that is missing or no number reads 0.
std::vector<Reward> rewardsOf(const std::string& ids, const std::string& counts, std::string_view separator = ",");

// Where tile index of a grid stands: perRow tiles to a row, pitch apart from
// first, and each row rowPitch below the one before.
Point gridPlace(std::size_t index, Point first, double pitch, std::size_t perRow, double rowPitch);

}  // namespace orl::game
