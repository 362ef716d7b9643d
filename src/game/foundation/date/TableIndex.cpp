/*
 * Turns the loaded XML tables into hash maps so that a lookup need not scan rows. Callers go
 * through current(), which compares the registry's eight documents with those last indexed and
 * runs build() when one differs. The lookups then read the maps and fall back to an empty node, an
 * empty string, -1 or null; roleRow() alone falls back to a real row.
 */
#include "foundation/date/TableIndex.h"

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
XmlNode rootOf(const std::shared_ptr<XmlDocument>& doc) {
    // A table that is not loaded gives an empty node, so the loops in build() add nothing for it.
    return doc ? doc->root() : XmlNode();
}
}  // namespace

std::string TableIndex::field(const XmlNode& row, const char* name) {
    return row.child(name).text().as_string();
}
int TableIndex::intField(const XmlNode& row, const char* name) {
    return text::toInt(field(row, name));
}

const TableIndex& TableIndex::current() {
    static TableIndex index;
    const std::array<Doc, 5> roles = {GameConst::role100Xml, GameConst::role200Xml, GameConst::role300Xml,
                                      GameConst::role400Xml, GameConst::role500Xml};
    // Documents are compared by pointer, so a table edited in place would not trigger a rebuild.
    // Before anything is loaded both sides are null and the empty index is returned as it is.
    if (roles != index.roles_ || GameConst::skillXml != index.skills_ || GameConst::goodsXml != index.goods_ ||
        GameConst::languageXml != index.language_)
        index.build(roles, GameConst::skillXml, GameConst::goodsXml, GameConst::languageXml);
    return index;
}

void TableIndex::build(const std::array<Doc, 5>& roles, const Doc& skills, const Doc& goods, const Doc& language) {
    *this = TableIndex();
    // Keeping the shared pointers holds the indexed documents in memory, so a new document cannot
    // reuse an old one's address and pass for it in current().
    roles_ = roles;
    skills_ = skills;
    goods_ = goods;
    language_ = language;
    for (std::size_t t = 0; t < roles.size(); ++t) {
        firstRole_[t] = rootOf(roles[t]).child("role");
        for (XmlNode row : rootOf(roles[t]).children("role")) {
            // emplace leaves an existing key alone, which is what makes the first row win over
            // later duplicates. The name and skill maps span all five tables, so there the lower
            // tier wins.
            roleById_[t].emplace(intField(row, "roleid"), row);
            roleNameByText_.emplace(field(row, "roleid"), field(row, "roleName"));
            ownSkillUser_.emplace(intField(row, "skillid"), intField(row, "roleid"));
            bondSkillUser_.emplace(intField(row, "yuanskillid"), intField(row, "roleid"));
        }
    }
    for (XmlNode row : rootOf(skills).children("skill")) {
        skillRows_.push_back(row);
        skillById_.emplace(intField(row, "id"), row);
    }
    for (XmlNode row : rootOf(goods).children("goods")) {
        goodsById_.emplace(intField(row, "goodsid"), row);
        goodsByText_.emplace(field(row, "goodsid"), row);
    }
    for (XmlNode row : rootOf(language).children("text"))
        language_texts_.emplace(field(row, "textcode"), field(row, "textlanguage"));
}

XmlNode TableIndex::roleRow(int templateId) const {
    if (!PartnerTier::valid(templateId)) return {};
    // Tiers count from 1 and the arrays from 0: tier 1 reads slot 0, which is role100Xml.
    const auto t = static_cast<std::size_t>(PartnerTier::of(templateId) - 1);
    auto it = roleById_[t].find(templateId);
    return it != roleById_[t].end() ? it->second : firstRole_[t];
}

std::string TableIndex::roleNameByText(const std::string& idText) const {
    auto it = roleNameByText_.find(idText);
    return it != roleNameByText_.end() ? it->second : "";
}

int TableIndex::skillUser(int skillId, bool bond) const {
    const auto& users = bond ? bondSkillUser_ : ownSkillUser_;
    auto it = users.find(skillId);
    return it != users.end() ? it->second : -1;
}

XmlNode TableIndex::skillRowAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= skillRows_.size()) return {};
    return skillRows_[static_cast<std::size_t>(position)];
}

XmlNode TableIndex::skillRowById(int id) const {
    auto it = skillById_.find(id);
    return it != skillById_.end() ? it->second : XmlNode();
}

XmlNode TableIndex::goodsRowById(int id) const {
    auto it = goodsById_.find(id);
    return it != goodsById_.end() ? it->second : XmlNode();
}

XmlNode TableIndex::goodsRowByText(const std::string& idText) const {
    auto it = goodsByText_.find(idText);
    return it != goodsByText_.end() ? it->second : XmlNode();
}

const std::string* TableIndex::languageText(const std::string& code) const {
    // The pointer leads into the map and dangles after the next rebuild, so copy the text rather
    // than keep it.
    auto it = language_texts_.find(code);
    return it != language_texts_.end() ? &it->second : nullptr;
}

}  // namespace orl::game
