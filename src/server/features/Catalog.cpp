/*
 * Loads the goods list and the partner templates by tier from XML files and keeps them for the
 * life of the process, once for each folder string. The lookups all go through tables, which loads
 * on first use under a mutex and then hands out references into the kept data, so results stay
 * valid and later changes to the files go unseen. Dice shares none of this: each one carries its
 * own state.
 */
#include "server/features/Catalog.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <pugixml.hpp>

namespace orl::server::catalog {

namespace {
constexpr int kBossId = 505;
constexpr int kFirstCreature = 170, kLastCreature = 176;

// Text without a leading number, or one out of range, gives 0; "12abc" still gives 12.
std::int64_t number(const char* s) {
    try {
        return std::stoll(s);
    } catch (...) {
        return 0;
    }
}

bool hidden(int id) {
    return id == kBossId || (id >= kFirstCreature && id <= kLastCreature);
}

struct Tables {
    std::vector<Goods> goods;
    std::map<int, std::vector<int>> tiers;
};

Tables load(const std::string& dir) {
    Tables t;
    namespace fs = std::filesystem;
    pugi::xml_document doc;
    if (!dir.empty() && doc.load_file((fs::path(dir) / "goods" / "allgoods.xml").c_str()))
        for (auto row : doc.child("allgoods").children("goods"))
            t.goods.push_back({static_cast<int>(number(row.child_value("goodsid"))),
                               number(row.child_value("shuliang")), number(row.child_value("goodsgold")),
                               number(row.child_value("goodszuan"))});
    for (const char* file : {"role_bai.xml", "role_lv.xml", "role_lan.xml", "role_zi.xml", "role_jin.xml"}) {
        pugi::xml_document roles;
        if (dir.empty() || !roles.load_file((fs::path(dir) / "role" / file).c_str())) continue;
        for (auto row : roles.child("roles").children("role")) {
            const int id = static_cast<int>(number(row.child_value("roleid")));
            if (id <= 0 || hidden(id)) continue;
            // Tier is the hundreds digit: 305 goes to tier 3. Ids from 570 up go to the flash tier
            // first, so 571 never lands in tier 5.
            t.tiers[id >= kFlashFrom ? kFlashTier : id / 100].push_back(id);
        }
    }
    if (t.goods.empty())
        t.goods = {{1101, 1000, 0, 5},  {1102, 10000, 0, 40}, {1210, 100, 2000, 0}, {1212, 2000, 0, 10},
                   {1301, 1, 20000, 0}, {1302, 1, 0, 30},     {1608, 1, 5000, 0},   {1629, 1, 0, 30},
                   {1630, 1, 0, 100},   {1605, 1, 0, 0},      {1606, 1, 0, 0}};
    const std::map<int, std::vector<int>> fallback = {{1, {101, 102, 103}}, {2, {201, 202, 203}}, {3, {301, 302, 303}},
                                                      {4, {401, 402, 403}}, {5, {501, 502, 503}}, {6, {571, 572, 573}}};
    // Each tier falls back by itself, while the goods list above is replaced only when wholly
    // empty.
    for (const auto& [tier, ids] : fallback)
        if (t.tiers[tier].empty()) t.tiers[tier] = ids;
    return t;
}

const Tables& tables(const std::string& dir) {
    static std::mutex m;
    static std::map<std::string, Tables> byDir;
    // Held through the load, so two first callers can't both read the files. Map entries don't
    // move when others are added, which keeps returned references good.
    std::lock_guard<std::mutex> lock(m);
    auto it = byDir.find(dir);
    if (it == byDir.end()) it = byDir.emplace(dir, load(dir)).first;
    return it->second;
}
}  // namespace

const std::vector<Goods>& goods(const std::string& tablesDir) {
    return tables(tablesDir).goods;
}

const Goods* findGoods(const std::string& tablesDir, int id) {
    for (const Goods& g : goods(tablesDir))
        if (g.id == id) return &g;
    return nullptr;
}

const std::vector<int>& templates(const std::string& tablesDir, int tier) {
    static const std::vector<int> none;
    const auto& t = tables(tablesDir).tiers;
    auto it = t.find(tier);
    return it == t.end() ? none : it->second;
}

std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The remainder is taken unsigned, so it can't be negative: a draw of 20 with n = 6 gives 2.
int Dice::below(int n) {
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

}  // namespace orl::server::catalog
