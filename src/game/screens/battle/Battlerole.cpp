/*
 * Works out a unit's two powers and its skill fields from the role and skill tables, all within
 * the constructor.
 */
#include "screens/battle/Battlerole.h"

#include "foundation/date/TableIndex.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
// "a-b" as two numbers.
std::pair<std::int64_t, std::int64_t> pairOf(const std::string& s) {
    const auto parts = text::split(s, "-");
    return {text::toInt64(parts[0]), parts.size() > 1 ? text::toInt64(parts[1]) : 0};
}
}  // namespace

Battlerole::Battlerole(int roleId, int level) : roleId_(roleId) {
    const TableIndex& tables = TableIndex::current();
    const XmlNode row = tables.roleRow(roleId);
    const auto [a, b] = pairOf(TableIndex::field(row, "zhanli"));
    const auto [c, d] = pairOf(TableIndex::field(row, "zhanligrow"));
    // Powers grow linearly: a base of "100-80" with growth "10-5" at level 20 gives 300 and 180.
    first_ = a + c * level;
    second_ = b + d * level;
    if (!row) return;
    const XmlNode skill = tables.skillRowAt(TableIndex::intField(row, "skillid"));
    // Without a skill row the type stays -1, so no bonus matches and hasActiveSkill is false.
    if (!skill) return;
    skillType_ = TableIndex::intField(skill, "type");
    skillValue_ = TableIndex::intField(skill, "value");
    skillChance_ = TableIndex::intField(skill, "gailv");
    skillName_ = TableIndex::field(skill, "skillname");
}

}  // namespace orl::game
