/*
 * Pairs two separated lists by position and computes grid positions for tiles.
 */
#include "uicontrol/RewardList.h"

#include "platform/core/Text.h"

namespace orl::game {

std::vector<Reward> rewardsOf(const std::string& ids, const std::string& counts, std::string_view separator) {
    std::vector<Reward> rewards;
    if (ids.empty()) return rewards;
    const auto idList = text::split(ids, separator);
    const auto countList = text::split(counts, separator);
    rewards.reserve(idList.size());
    // The id list sets the length, so surplus counts are ignored.
    for (std::size_t i = 0; i < idList.size(); ++i)
        rewards.push_back({idList[i], text::toInt64(text::at(countList, i))});
    return rewards;
}

Point gridPlace(std::size_t index, Point first, double pitch, std::size_t perRow, double rowPitch) {
    // Avoids a division by zero; the tiles then form one column.
    if (perRow == 0) perRow = 1;
    // Index 5 with four to a row lands in column 1, row 1.
    return {first.x + pitch * static_cast<double>(index % perRow),
            first.y + rowPitch * static_cast<double>(index / perRow)};
}

}  // namespace orl::game
