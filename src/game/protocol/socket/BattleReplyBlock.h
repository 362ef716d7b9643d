#pragma once
// The battle block that the fight replies share: both teams, their lives and
// team stats, the steps and the win flag, read field by field, and its hand-over
// to the player model (the summary first, then the steps, whose decoding reads
// the team texts of the summary).

#include <string>
#include <vector>

#include "foundation/date/Records.h"
#include "foundation/date/Summaries.h"

namespace orl::game {

class CNetStreamExport;

struct BattleReplyBlock {
    // The player's side, then the opponent's, each under the keys of its wire
    // fields: the team (template ids each followed by ","), the maximum life and
    // the four stats (initiative, dodge, armour, super armour). The two powers
    // are read and not kept.
    std::string UserRole;
    std::int32_t UxerMaxLiveNum = 0, UserXGZ = 0, UserSBZ = 0, UserHJZ = 0, UserBTZ = 0;
    std::string NPCRole;
    std::int32_t NPCLiveMAXNum = 0, NPCXGZ = 0, NPCSBZ = 0, NPCHJZ = 0, NPCBTZ = 0;
    std::vector<BattleData> steps;
    bool IsWin = false;
    // The win flag was on the wire; a reply cut before it is unreadable, not a defeat.
    bool wonRead = false;

    // Reads the whole block, or, for the dragon valley, all but the opponent's side.
    static BattleReplyBlock read(CNetStreamExport& in, bool withOpponent = true);
    // The summary the model keeps: team texts with "#", stats with armour before dodge.
    BattleSummary summary() const;
    // Stores the summary and then the steps in the player model.
    void handOver() const;
    // The same with a summary whose opponent the reply's handler filled in.
    void handOver(const BattleSummary& s) const;
};

}  // namespace orl::game
