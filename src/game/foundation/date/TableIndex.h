#pragma once
// Indexes over the loaded tables (role, skill, goods, language), rebuilt whenever
// the registry holds a different document. Every lookup gives what a scan from the
// first row would give: the first matching row wins.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/io/Xml.h"

namespace orl::game {

class TableIndex {
public:
    // The index of the documents the registry holds now.
    static const TableIndex& current();

    // The row of a template id in its tier's table; the table's first row when it
    // lists no such id; empty when the id has no tier or the table is not loaded.
    XmlNode roleRow(int templateId) const;
    // roleName of the first role row, over the five tables, whose roleid text is idText.
    std::string roleNameByText(const std::string& idText) const;
    // roleid of the first template (tier order) whose own or bond skill is skillId; -1 for none.
    int skillUser(int skillId, bool bond) const;
    // The skill row at a position from 0, or by its id element.
    XmlNode skillRowAt(int position) const;
    XmlNode skillRowById(int id) const;
    XmlNode goodsRowById(int id) const;
    XmlNode goodsRowByText(const std::string& idText) const;
    // The language text of a code, or null.
    const std::string* languageText(const std::string& code) const;

    static std::string field(const XmlNode& row, const char* name);
    static int intField(const XmlNode& row, const char* name);

private:
    using Doc = std::shared_ptr<XmlDocument>;
    void build(const std::array<Doc, 5>& roles, const Doc& skills, const Doc& goods, const Doc& language);

    std::array<Doc, 5> roles_;
    Doc skills_, goods_, language_;
    std::array<std::unordered_map<int, XmlNode>, 5> roleById_;
    std::array<XmlNode, 5> firstRole_;
    std::unordered_map<std::string, std::string> roleNameByText_;
    std::unordered_map<int, int> ownSkillUser_, bondSkillUser_;
    std::vector<XmlNode> skillRows_;
    std::unordered_map<int, XmlNode> skillById_;
    std::unordered_map<int, XmlNode> goodsById_;
    std::unordered_map<std::string, XmlNode> goodsByText_;
    std::unordered_map<std::string, std::string> language_texts_;
};

}  // namespace orl::game
