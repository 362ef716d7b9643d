// The player model's ladder, arena, trial tower, dragon valley and mission.
#include "foundation/date/SocketData.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr int kLadderRows = 3;
}

void SocketData::getTiantiDateBack(const LadderSummary& s) {
    ladder_ = s;
    // The three rows are the same lists for the whole run: kept rows see new values.
    for (int k = 0; k < kLadderRows; ++k) {
        auto& row = ladderRows_[static_cast<std::size_t>(k)];
        row.clear();
        // Starts from default values, so a row without an opponent still gets its five fields and
        // shows nothing left from an earlier summary.
        LadderOpponent o;
        if (static_cast<std::size_t>(k) < s.opponents.size()) o = s.opponents[static_cast<std::size_t>(k)];
        // Readers find the values by position, so the order is fixed: template id, name, rank,
        // power, user id.
        row = {o.templateId, o.name, o.rank, o.power, o.userId};
    }
}

// k counts from 1, unlike the arena getters, which count from 0: k = 1 gives ladderRows_[0]. Any k
// outside 1 to 3 gives null.
const std::vector<std::string>* SocketData::getTiantiArr(int k) const {
    if (k < 1 || k > kLadderRows) return nullptr;
    return &ladderRows_[static_cast<std::size_t>(k - 1)];
}

void SocketData::addTiantiCishu(std::int64_t d) {
    ladder_.challengesLeft = text::addSat(ladder_.challengesLeft, d);
}

void SocketData::getJingjiDateBack(const ArenaSummary& s) {
    // Replaces the whole arena, including wins, fights and beaten marks counted locally since the
    // last summary.
    arena_ = s;
    setPlayerXunzhang(s.medals);
}

void SocketData::setCompetionwin() {
    arena_.wins = text::addSat(arena_.wins, 1);
}
void SocketData::setCompetitiontimes() {
    arena_.fights = text::addSat(arena_.fights, 1);
}

// The arena getters share one bounds check. An index with no opponent gives an empty name or 0, so
// an empty slot reads the same as an opponent not yet beaten.
std::string SocketData::getCompetitionname(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < arena_.opponents.size()
               ? arena_.opponents[static_cast<std::size_t>(k)].name
               : "";
}
std::int32_t SocketData::getCompetitionbattle(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < arena_.opponents.size()
               ? arena_.opponents[static_cast<std::size_t>(k)].power
               : 0;
}
std::int32_t SocketData::getCompetitionIsWin(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < arena_.opponents.size()
               ? arena_.opponents[static_cast<std::size_t>(k)].beaten
               : 0;
}
std::int32_t SocketData::getCompetitionfight(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < arena_.opponents.size()
               ? arena_.opponents[static_cast<std::size_t>(k)].templateId
               : 0;
}
// Marks the opponent alone; the win total is counted by setCompetionwin.
void SocketData::setCompetitionIsWin(int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < arena_.opponents.size())
        arena_.opponents[static_cast<std::size_t>(k)].beaten = 1;
}

}  // namespace orl::game
