#pragma once
// Static lookups over the loaded tables: skills by the id the server sends in
// battle, names of goods and templates by id text, and language texts by code.

#include <string>

namespace orl::game {

// The server's skill id is one more than the table's id.
class SkillFindTool {
public:
    static constexpr int kBondSkillsAbove = 600;
    static std::string getSkillName(int serverSkillId);
    // -1 when no row has that id.
    static int getSkillType(int serverSkillId);
    // The template that owns the skill; bond skills are searched above 600 whatever bond says.
    static int getSkillUser(int serverSkillId, bool bond);
};

class FindOut {
public:
    // "null" when the goods table has no row with exactly that id text.
    static std::string getGoodsName(const std::string& goodsId);
    // "" when no role table has a row with exactly that id text.
    static std::string getRoleName(const std::string& templateId);
};

class GetLanguageText {
public:
    // "" when the code has no entry or no language pack is loaded.
    static std::string gettext(const std::string& code);
};

}  // namespace orl::game
