/*
 * Answers name, type and text lookups from the current TableIndex. Skill ids from the server are
 * one above the table's, so server id 1 reads row id 0.
 */
#include "foundation/date/Lookups.h"

#include "foundation/date/TableIndex.h"

namespace orl::game {

std::string SkillFindTool::getSkillName(int serverSkillId) {
    return TableIndex::field(TableIndex::current().skillRowById(serverSkillId - 1), "skillname");
}

int SkillFindTool::getSkillType(int serverSkillId) {
    XmlNode row = TableIndex::current().skillRowById(serverSkillId - 1);
    return row ? TableIndex::intField(row, "type") : -1;
}

int SkillFindTool::getSkillUser(int serverSkillId, bool bond) {
    const int t = serverSkillId - 1;
    // The limit is compared with the table id, after the subtraction; above it a skill counts as a
    // bond skill even when the caller passes false.
    return TableIndex::current().skillUser(t, bond || t > kBondSkillsAbove);
}

std::string FindOut::getGoodsName(const std::string& goodsId) {
    XmlNode row = TableIndex::current().goodsRowByText(goodsId);
    // A missing row gives the word "null", not an empty text.
    return row ? TableIndex::field(row, "goodsname") : "null";
}

std::string FindOut::getRoleName(const std::string& templateId) {
    return TableIndex::current().roleNameByText(templateId);
}

std::string GetLanguageText::gettext(const std::string& code) {
    const std::string* t = TableIndex::current().languageText(code);
    return t ? *t : "";
}

}  // namespace orl::game
