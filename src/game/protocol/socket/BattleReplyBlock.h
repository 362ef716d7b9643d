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
    std::string userRole, npcRole;  // ids each followed by ","
    std::int32_t userLife = 0, npcLife = 0;
    // On the wire: initiative, dodge, armour, super armour.
    std::int32_t user[4]{}, npc[4]{};
    std::vector<BattleData> steps;
    bool won = false;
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
