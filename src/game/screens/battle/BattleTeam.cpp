/*
 * Parses an army's ids and levels into units and sums their values once, at construction.
 */
#include "screens/battle/BattleTeam.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace orl::game {

BattleTeam::BattleTeam(const std::string& roleIds, const std::string& levels, int owner) : owner_(owner) {
    // The two lists match by position; an id with no level beside it gets level 0.
    const auto ids = text::split(roleIds, ",");
    const auto lvs = text::split(levels, ",");
    for (std::size_t i = 0; i < ids.size(); ++i)
        units_.emplace_back(text::toInt(ids[i]), i < lvs.size() ? text::toInt(lvs[i]) : 0);

    std::int64_t first = 0, second = 0;
    for (const Battlerole& u : units_) {
        first += u.firstPower();
        second += u.secondPower();
        att_ += u.myAtt();
        def_ += u.myDef();
        miss_ += u.myMiss();
        boom_ += u.myBoom();
    }
    // The smaller sum counts: totals of 300 and 280 give 280.
    power_ = std::min(first, second);
    // The player's dodge counts as initiative.
    if (owner_ == PLAYER && miss_ > 0) {
        // Dodge replaces the summed att_ instead of adding to it: 40 and 15 become 15 and 0.
        att_ = miss_;
        miss_ = 0;
    }
}

std::vector<int> BattleTeam::ids() const {
    std::vector<int> out;
    for (const Battlerole& u : units_) out.push_back(u.roleId());
    return out;
}

}  // namespace orl::game
