/*
 * Reads the battle block from a reply stream in strict wire order, turns it into a summary with
 * "#" between the values, and stores summary and steps in the player model. Reading and handing
 * over are separate, so a caller can change the summary in between.
 */
#include "protocol/socket/BattleReplyBlock.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "protocol/DataLogic/CNetStreamExport.h"

namespace orl::game {

namespace {
// References into the block being filled, bound by position: the numbers share one type, so a
// swapped pair would compile and mix up the stats.
struct Side {
    std::string& role;
    std::int32_t &life, &initiative, &dodge, &armour, &superArmour;
};

void readSide(CNetStreamExport& in, const Side& side) {
    side.role = in.readString();
    in.getInt();  // power, not kept
    side.life = in.getInt();
    side.initiative = in.getInt();
    side.dodge = in.getInt();
    side.armour = in.getInt();
    side.superArmour = in.getInt();
}

// "101,205," gives "101#205".
std::string teamText(const std::string& ids) {
    // Drops the last character whatever it is, so the list must end in a comma: "101,205" would
    // give "101#20".
    std::string t = ids.empty() ? ids : ids.substr(0, ids.size() - 1);
    return text::replaceAll(t, ",", "#");
}

// Armour comes before dodge here, against the wire order.
std::string statsText(std::int32_t initiative, std::int32_t dodge, std::int32_t armour, std::int32_t superArmour) {
    return std::to_string(initiative) + "#" + std::to_string(armour) + "#" + std::to_string(dodge) + "#" +
           std::to_string(superArmour);
}
}  // namespace

BattleReplyBlock BattleReplyBlock::read(CNetStreamExport& in, bool withOpponent) {
    BattleReplyBlock b;
    readSide(in, {b.UserRole, b.UxerMaxLiveNum, b.UserXGZ, b.UserSBZ, b.UserHJZ, b.UserBTZ});
    // When skipped, the opponent's fields keep their defaults, and the summary then has an empty
    // enIds and "0#0#0#0" as enUnits.
    if (withOpponent) readSide(in, {b.NPCRole, b.NPCLiveMAXNum, b.NPCXGZ, b.NPCSBZ, b.NPCHJZ, b.NPCBTZ});
    const std::int32_t n = in.getInt();
    // A count of zero or less reads no steps; a failed read ends the loop however large the count
    // is.
    for (std::int32_t k = 0; k < n && !in.readFailed(); ++k) {
        if (!in.recordBegin()) break;
        BattleData d;
        d.ID = in.readString();
        d.DamageNum = in.getInt();
        d.SkillID = in.getInt();
        d.LiveNum = in.getInt();
        d.Liveturn = in.getInt();
        d.Turn = in.getInt();
        in.recordEnd();
        b.steps.push_back(std::move(d));
    }
    // Must be tested before getBYTE, which reads the flag itself.
    b.wonRead = in.position() < in.size();
    b.IsWin = in.getBYTE() != 0;
    return b;
}

BattleSummary BattleReplyBlock::summary() const {
    BattleSummary s;
    s.won = IsWin;
    s.myIds = teamText(UserRole);
    s.enIds = teamText(NPCRole);
    s.myUnits = statsText(UserXGZ, UserSBZ, UserHJZ, UserBTZ);
    s.enUnits = statsText(NPCXGZ, NPCSBZ, NPCHJZ, NPCBTZ);
    s.myLife = UxerMaxLiveNum;
    s.enLife = NPCLiveMAXNum;
    s.present = true;
    return s;
}

void BattleReplyBlock::handOver() const {
    handOver(summary());
}

void BattleReplyBlock::handOver(const BattleSummary& s) const {
    SocketData* model = GameConst::socketData.get();
    // Without a player model nothing is stored.
    if (!model) return;
    model->getbattleBackString(s);
    model->battleArr(steps);
}

}  // namespace orl::game
