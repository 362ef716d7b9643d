/*
 * Turns the "#"-joined id text into numbers once, in the constructor, so a later change to
 * battleids does not reach the count or the lookups; hasId(12) does not match a unit 112.
 */
#include "screens/battle/SocketBattleTeam.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace orl::game {

SocketBattleTeam::SocketBattleTeam(std::string ids, std::int64_t startLife)
    : battleids(std::move(ids)), life_(startLife) {
    // An empty id text has no units.
    if (battleids.empty()) return;
    for (const auto& entry : text::split(battleids, "#")) ids_.push_back(text::toInt(entry));
}

int SocketBattleTeam::getId(int index) const {
    return index >= 0 && index < getTotalRole() ? ids_[static_cast<std::size_t>(index)] : 0;
}

bool SocketBattleTeam::hasId(int id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

}  // namespace orl::game
