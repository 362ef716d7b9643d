// A small reader of the shipped data tables for the content tests.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orl::content_test {

inline std::filesystem::path xmlDir() {
    return std::filesystem::path(ORL_CONTENT_DIR) / "xml";
}

// Parses one file below content/xml; a file that is missing or malformed fails the test.
inline std::shared_ptr<pugi::xml_document> load(const std::string& relative) {
    auto doc = std::make_shared<pugi::xml_document>();
    const auto path = xmlDir() / relative;
    const pugi::xml_parse_result result = doc->load_file(path.c_str());
    EXPECT_TRUE(result) << path << ": " << result.description() << " at byte " << result.offset;
    return doc;
}

inline std::string text(const pugi::xml_node& row, const char* element) {
    return row.child(element).text().as_string();
}

inline int number(const pugi::xml_node& row, const char* element) {
    return row.child(element).text().as_int();
}

// Characters of a UTF-8 text (continuation bytes are not counted).
inline std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

inline std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// One partner template as the lookups see it.
struct Template {
    int id = 0;
    std::string file;
    int position = 0;  // row within its file
    pugi::xml_node row;
};

struct RoleTables {
    static constexpr const char* kFiles[] = {"role/role_bai.xml", "role/role_lv.xml", "role/role_lan.xml",
                                             "role/role_zi.xml", "role/role_jin.xml"};
    std::vector<std::shared_ptr<pugi::xml_document>> docs;
    std::vector<Template> all;  // in lookup order: tier by tier, rows in file order
    std::map<int, Template> byId;

    RoleTables() {
        for (const char* file : kFiles) {
            docs.push_back(load(file));
            int position = 0;
            for (pugi::xml_node row : docs.back()->child("roles").children("role")) {
                Template t{number(row, "roleid"), file, position++, row};
                all.push_back(t);
                byId.emplace(t.id, t);
            }
        }
    }
    std::vector<Template> inFile(const std::string& file) const {
        std::vector<Template> rows;
        for (const auto& t : all)
            if (t.file == file) rows.push_back(t);
        return rows;
    }
};

struct SkillTable {
    std::shared_ptr<pugi::xml_document> doc = load("skill/skill.xml");
    std::vector<pugi::xml_node> rows;
    SkillTable() {
        for (pugi::xml_node row : doc->child("skills").children("skill")) rows.push_back(row);
    }
    // The row whose id element equals the id, as the battle lookups scan for it.
    pugi::xml_node byId(int id) const {
        for (const auto& row : rows)
            if (number(row, "id") == id) return row;
        return {};
    }
};

}  // namespace orl::content_test
