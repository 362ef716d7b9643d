#include "protocol/socket/BattleReplyBlock.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "protocol/DataLogic/CNetStreamExport.h"

namespace orl::game {

namespace {
// Wire order of the stats: initiative, dodge, armour, super armour.
constexpr int kInitiative = 0, kDodge = 1, kArmour = 2, kSuperArmour = 3;

void readSide(CNetStreamExport& in, std::string& role, std::int32_t& life, std::int32_t* stats) {
    role = in.readString();
    in.getInt();  // power, not kept
    life = in.getInt();
    for (int k = 0; k < 4; ++k) stats[k] = in.getInt();
}

// "101,205," gives "101#205".
std::string teamText(const std::string& ids) {
    std::string t = ids.empty() ? ids : ids.substr(0, ids.size() - 1);
    return text::replaceAll(t, ",", "#");
}

std::string statsText(const std::int32_t* s) {
    return std::to_string(s[kInitiative]) + "#" + std::to_string(s[kArmour]) + "#" + std::to_string(s[kDodge]) + "#" +
           std::to_string(s[kSuperArmour]);
}
}  // namespace

BattleReplyBlock BattleReplyBlock::read(CNetStreamExport& in, bool withOpponent) {
    BattleReplyBlock b;
    readSide(in, b.userRole, b.userLife, b.user);
    if (withOpponent) readSide(in, b.npcRole, b.npcLife, b.npc);
    const std::int32_t n = in.getInt();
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
    b.wonRead = in.position() < in.size();
    b.won = in.getBYTE() != 0;
    return b;
}

BattleSummary BattleReplyBlock::summary() const {
    BattleSummary s;
    s.won = won;
    s.myIds = teamText(userRole);
    s.enIds = teamText(npcRole);
    s.myUnits = statsText(user);
    s.enUnits = statsText(npc);
    s.myLife = userLife;
    s.enLife = npcLife;
    s.present = true;
    return s;
}

void BattleReplyBlock::handOver() const {
    handOver(summary());
}

void BattleReplyBlock::handOver(const BattleSummary& s) const {
    SocketData* model = GameConst::socketData.get();
    if (!model) return;
    model->getbattleBackString(s);
    model->battleArr(steps);
}

}  // namespace orl::game
