/*
 * Answers lookups by task and by map from two XML tables, one of story rows and one of powers.
 * Each table is parsed at the first lookup for a folder and then kept in a static map behind a
 * mutex, so a later change to the file is not seen by the running process. A file that cannot be
 * loaded is remembered as an empty table: entryOf then gives null, and requiredPower falls back to
 * its formula. The open-list helpers work on comma-separated text alone and read no table.
 */
#include "server/features/Story.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

namespace orl::server::story {

namespace {
// A trailing comma adds no empty piece, so "28,29," gives two parts; an empty piece in the middle
// is kept.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(part);
    return out;
}

// std::stoi throws on empty, non-numeric or out-of-range text, and each of these becomes 0 here.
// Digits followed by other text still count: "12x" gives 12.
int toInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

std::vector<Entry> load(const std::string& dir) {
    std::vector<Entry> entries;
    pugi::xml_document doc;
    const auto file = std::filesystem::path(dir) / "juqing" / "juqing.xml";
    if (dir.empty() || !doc.load_file(file.c_str())) return entries;
    // Each row adds one entry even when its fields are empty, because entryOf finds a task by the
    // row's position.
    for (auto row : doc.child("juqings").children("juqing")) {
        Entry e;
        const auto goods = split(row.child_value("goodsgive"));
        const auto counts = split(row.child_value("goodsnum"));
        for (std::size_t i = 0; i < goods.size(); ++i) {
            e.goods.push_back(toInt(goods[i]));
            // A missing count becomes 0, so goods and counts keep the same length.
            e.counts.push_back(i < counts.size() ? toInt(counts[i]) : 0);
        }
        const std::string foes = row.child_value("battleid");
        if (foes != "0" && !foes.empty())
            for (const auto& id : split(foes)) e.foes.push_back(toInt(id));
        for (const auto& lv : split(row.child_value("battlelv"))) e.levels.push_back(toInt(lv));
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<std::int64_t> loadPowers(const std::string& dir) {
    std::vector<std::int64_t> powers;
    pugi::xml_document doc;
    const auto file = std::filesystem::path(dir) / "guanzhanli" / "zhanlixianzhi.xml";
    if (dir.empty() || !doc.load_file(file.c_str())) return powers;
    for (auto row : doc.child("guanqias").children("guanqia")) powers.push_back(row.child("zhanli").text().as_llong());
    return powers;
}
}  // namespace

std::string allOpen(int map) {
    return fmt::format("{},{},{},", taskOf(map, 0), taskOf(map, 1), taskOf(map, 2));
}

bool holds(const std::string& open, int task) {
    for (const auto& id : split(open))
        if (toInt(id) == task) return true;
    return false;
}

// Rebuilds the list with a comma after each task, the form allOpen writes: "28,29,30," without 29
// becomes "28,30,".
std::string without(const std::string& open, int task) {
    std::string out;
    for (const auto& id : split(open))
        if (!id.empty() && toInt(id) != task) out += id + ",";
    return out;
}

// The returned pointer stays valid after the lock is released: std::map does not move its
// elements, and a table is not changed once it is inserted.
const Entry* entryOf(const std::string& tablesDir, int task) {
    static std::mutex lock;
    static std::map<std::string, std::vector<Entry>> tables;
    std::lock_guard<std::mutex> guard(lock);
    auto it = tables.find(tablesDir);
    if (it == tables.end()) it = tables.emplace(tablesDir, load(tablesDir)).first;
    const int index = task - kFirstTask;
    if (index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
    return &it->second[static_cast<std::size_t>(index)];
}

std::int64_t requiredPower(const std::string& tablesDir, int map) {
    static std::mutex lock;
    static std::map<std::string, std::vector<std::int64_t>> tables;
    if (map <= 1) return 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = tables.find(tablesDir);
        if (it == tables.end()) it = tables.emplace(tablesDir, loadPowers(tablesDir)).first;
        // Map numbers start at 1 and rows at 0, so map 2 reads the second row. The first map was
        // answered with 0 above, whatever its row says.
        if (static_cast<std::size_t>(map) <= it->second.size()) return it->second[static_cast<std::size_t>(map - 1)];
    }
    // Dividing and multiplying by 10 after the cast cuts the result to a multiple of ten: map 3
    // gives 522, then 520.
    return static_cast<std::int64_t>(150 * std::pow(map - 1, 1.8)) / 10 * 10;
}

}  // namespace orl::server::story
