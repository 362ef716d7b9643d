// The player model's last server-computed battle.
#include <fmt/format.h>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr int kNone = -1;
}

void SocketData::getbattleBackString(const BattleSummary& s) {
    battle_ = s;
    // Set after the copy, which would otherwise overwrite the flag.
    battle_.present = true;
}

// Packs one step into eight fields joined by "#". An own-side step with no skill, damage 0,
// LiveNum 500 and Liveturn 2 gives "0#-1#-1#-1#true#0#500#2"; the fifth field is "true" exactly
// when the damage is zero.
BattleTurnRecord SocketData::turnRecord(const BattleData& step, const std::string& myIds, const std::string& enIds) {
    const int side = step.ID == BattleData::kOpponentSide ? 1 : 0;
    int skill = kNone, user = kNone, type = kNone;
    if (step.SkillID != 0) {
        skill = step.SkillID;
        user = SkillFindTool::getSkillUser(step.SkillID, step.SkillID > SkillFindTool::kBondSkillsAbove);
        type = SkillFindTool::getSkillType(step.SkillID);
        // A skill whose owner is not in the acting team plays as a normal attack.
        const std::string& team = side == 0 ? myIds : enIds;
        if (!text::contains(team, std::to_string(user))) skill = user = type = kNone;
    }
    return fmt::format("{}#{}#{}#{}#{}#{}#{}#{}", side, skill, user, type, step.DamageNum == 0 ? "true" : "false",
                       step.DamageNum, step.LiveNum, step.Liveturn);
}

// Reads the team ids from battle_, so getbattleBackString must run first for the same battle.
void SocketData::battleArr(const std::vector<BattleData>& steps) {
    turns_.clear();
    for (const auto& step : steps) turns_.push_back(turnRecord(step, battle_.myIds, battle_.enIds));
}

// Turns count from 0, and a turn out of range gives null. The pointer refers into turns_, so do
// not keep it across the next battleArr.
const BattleTurnRecord* SocketData::getNowTurnData(int turn) const {
    if (turn < 0 || static_cast<std::size_t>(turn) >= turns_.size()) return nullptr;
    return &turns_[static_cast<std::size_t>(turn)];
}

}  // namespace orl::game
