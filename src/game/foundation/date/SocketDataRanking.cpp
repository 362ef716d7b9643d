// The player model's ranking boards, mode hub and treasure hunt.
#include <fmt/format.h>

#include "foundation/date/SocketData.h"

namespace orl::game {

namespace {
constexpr std::int32_t kLastKeptRank = 50;
constexpr std::size_t kModeSlots = 10;
}  // namespace

// Score is read as the rank. The result is ordered from rank 1 to 50, the first row wins when two
// share a rank, and gaps close up: with only ranks 1 and 3 present, rank 3 lands at index 1.
void SocketData::getTiantiPaihangDataBack(const std::vector<PaihangBangData>& rows) {
    std::vector<PaihangBangData> kept;
    for (std::int32_t rank = 1; rank <= kLastKeptRank; ++rank) {
        for (const auto& row : rows) {
            if (row.Score == rank) {
                kept.push_back(row);
                break;
            }
        }
    }
    boardRows_ = std::move(kept);
}

void SocketData::getYaosaiDateBackString(const ModeHubSummary& s) {
    hub_ = s;
    setPlayerGold(s.gold);
    setPlayerZuanshi(s.diamonds);
}

std::string SocketData::getShuxing() const {
    return fmt::format("{},{},{},{},{},{}", hub_.initiative, hub_.armour, hub_.dodge, hub_.superArmour, hub_.power,
                       hub_.life);
}

// Always ten entries: the hints fill the front and the rest stay 0. kHintCount must therefore not
// exceed kModeSlots.
std::vector<int> SocketData::getOpenArr() const {
    std::vector<int> open(kModeSlots, 0);
    for (int i = 0; i < ModeHubSummary::kHintCount; ++i) open[static_cast<std::size_t>(i)] = hub_.hints[i];
    return open;
}

}  // namespace orl::game
