/*
 * Prices the steps of a partner's growth and computes the power that results. Costs come from
 * fixed tables indexed by the current level, while base power and growth per level come from XML
 * tables that are read once per folder and then shared under a lock. partnerPower combines those
 * values with the break-through gains and the strengthening ratio. setAside is the one function
 * here that writes to the database.
 */
#include "server/features/Growth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "server/core/Db.h"
#include "server/features/Catalog.h"

namespace orl::server::growth {

namespace {
// Gold, wood, gems 1 to 5 by current strengthening level.
constexpr std::array<std::array<std::int64_t, 7>, kMaxEquipment> kStrengthen = {{
    {8000, 50, 1, 0, 0, 0, 0},      {10000, 50, 2, 0, 0, 0, 0},     {40000, 50, 3, 0, 0, 0, 0},
    {80000, 50, 4, 0, 0, 0, 0},     {132500, 60, 5, 0, 0, 0, 0},    {195500, 70, 1, 1, 0, 0, 0},
    {269000, 80, 2, 1, 0, 0, 0},    {353000, 90, 3, 1, 0, 0, 0},    {447500, 100, 4, 1, 0, 0, 0},
    {557500, 100, 5, 1, 0, 0, 0},   {678500, 100, 0, 2, 0, 0, 0},   {810500, 100, 0, 2, 0, 0, 0},
    {953500, 100, 0, 2, 0, 0, 0},   {1107500, 120, 0, 2, 0, 0, 0},  {1287500, 144, 0, 2, 0, 0, 0},
    {1479500, 172, 0, 2, 1, 0, 0},  {1683500, 206, 0, 2, 1, 0, 0},  {1899500, 300, 0, 2, 1, 0, 0},
    {2127500, 360, 0, 2, 1, 0, 0},  {2387500, 432, 0, 2, 1, 0, 0},  {2660500, 520, 0, 0, 2, 1, 0},
    {2946500, 624, 0, 0, 2, 1, 0},  {3245500, 750, 0, 0, 2, 1, 0},  {3557500, 900, 0, 0, 2, 1, 0},
    {3932500, 1080, 0, 0, 2, 1, 0}, {4322500, 1296, 0, 0, 0, 1, 1}, {4727500, 1555, 0, 0, 0, 1, 1},
    {5147500, 1866, 0, 0, 0, 1, 1}, {5528500, 2240, 0, 0, 0, 1, 1}, {6032500, 2688, 0, 0, 0, 1, 1},
}};
// Soul rings, gold, medals, diamonds, gems 1 to 5 by current break-through level.
constexpr std::array<std::array<std::int64_t, 9>, kMaxBreach> kBreach = {{
    {1, 100000, 2, 0, 5, 0, 0, 0, 0},
    {4, 1000000, 4, 0, 0, 5, 0, 0, 0},
    {7, 5000000, 6, 0, 0, 0, 5, 0, 0},
    {10, 9000000, 10, 0, 0, 0, 0, 5, 0},
    {15, 55000000, 15, 0, 0, 0, 0, 0, 5},
}};
// Flat base power of one break-through by tier (white to flash gold) and level.
constexpr std::array<std::array<std::int64_t, kMaxBreach>, 6> kBreachGain = {{
    {475, 1000, 3500, 6300, 9000},
    {750, 1150, 3600, 6750, 10000},
    {1050, 1350, 3850, 6900, 10550},
    {1375, 2000, 4200, 7100, 12000},
    {1720, 2500, 5000, 8600, 16000},
    {2580, 3750, 7500, 12900, 24000},
}};
// One entry for each index that tierIndex can return, as in kBreachGain.
constexpr std::array<std::int64_t, 6> kInheritCost = {20, 50, 100, 150, 300, 600};

// Below kFlashFrom the hundreds of the id choose the tier, so 350 gives 2. The clamp puts ids
// under 200 in tier 0 and keeps high ones at 4, so the result is a valid index for the six-entry
// tables.
int tierIndex(int templateId) {
    if (templateId >= catalog::kFlashFrom) return 5;
    return std::clamp(templateId / 100 - 1, 0, 4);
}

void addNeed(Cost& c, int goods, std::int64_t count) {
    // Zero columns of the price tables are dropped here, which keeps the promise that needs holds
    // only counts above 0.
    if (count > 0) c.needs.push_back({goods, count});
}

// Takes the number before the first dash, so "120-150" gives 120, and a text without a dash is
// read whole. Empty or non-numeric text makes stoll throw, and the fallback is returned.
std::int64_t lowerBound(const std::string& range, std::int64_t fallback) {
    try {
        return std::stoll(range.substr(0, range.find('-')));
    } catch (...) {
        return fallback;
    }
}

using Bases = std::map<int, TemplateBase>;
Bases load(const std::string& dir) {
    Bases out;
    if (dir.empty()) return out;
    for (const char* file : {"role_bai.xml", "role_lv.xml", "role_lan.xml", "role_zi.xml", "role_jin.xml"}) {
        pugi::xml_document doc;
        const auto path = std::filesystem::path(dir) / "role" / file;
        // A file that cannot be read is skipped, and its templates fall back to the defaults in
        // templateBase.
        if (!doc.load_file(path.c_str())) continue;
        for (auto row : doc.child("roles").children("role")) {
            TemplateBase b;
            b.base = lowerBound(row.child_value("zhanli"), b.base);
            b.grow = lowerBound(row.child_value("zhanligrow"), b.grow);
            // If an id occurs twice, the row read first wins, following the order of the file
            // list.
            out.emplace(row.child("roleid").text().as_int(), b);
        }
    }
    return out;
}
}  // namespace

std::optional<Cost> strengthenCost(int equipment) {
    if (equipment < 0 || equipment >= kMaxEquipment) return std::nullopt;
    // The row is that of the level being left: level 5 costs 195500 gold, 70 wood and one each of
    // the first two gems.
    const auto& row = kStrengthen[static_cast<std::size_t>(equipment)];
    Cost c;
    c.gold = row[0];
    addNeed(c, kWood, row[1]);
    // Gem columns follow the order of the goods ids, so column 2 + g belongs to kFirstGem + g.
    for (int g = 0; g < 5; ++g) addNeed(c, kFirstGem + g, row[2 + static_cast<std::size_t>(g)]);
    return c;
}

std::optional<Cost> breachCost(int breach) {
    if (breach < 0 || breach >= kMaxBreach) return std::nullopt;
    const auto& row = kBreach[static_cast<std::size_t>(breach)];
    Cost c;
    // The columns here are ordered differently from kStrengthen: soul rings come first and gold
    // second, with gems starting at column 4.
    c.gold = row[1];
    c.diamonds = row[3];
    addNeed(c, kSoulRing, row[0]);
    addNeed(c, kMedal, row[2]);
    for (int g = 0; g < 5; ++g) addNeed(c, kFirstGem + g, row[4 + static_cast<std::size_t>(g)]);
    return c;
}

std::int64_t shortfallPrice(int goods, std::int64_t s) {
    if (s <= 0) return 0;
    std::int64_t price = 0;
    switch (goods) {
        case kWood:
            // Ten wood cost one unit before the doubling below, rounded down but at least 1: 35
            // missing give 3 and a price of 6, while 5 missing still cost 2.
            price = std::max<std::int64_t>(s / 10, 1);
            break;
        case kMedal:
            price = s * 10;
            break;
        case kSoulRing:
            price = s * 72;
            break;
        case kFirstGem:
            price = s * 24;
            break;
        case kFirstGem + 1:
            price = s * 5 * 25;
            break;
        case kFirstGem + 2:
            price = s * 25 * 26;
            break;
        case kFirstGem + 3:
            price = s * 125 * 27;
            break;
        case kFirstGem + 4:
            price = s * 625 * 28;
            break;
        default:
            return 0;
    }
    // The doubling applies to each material; two missing units of the third gem come to 2 * 25 *
    // 26 = 1300, then 2600.
    return price * 2;
}

std::int64_t breachGain(int templateId, int breach) {
    std::int64_t sum = 0;
    const auto& row = kBreachGain[static_cast<std::size_t>(tierIndex(templateId))];
    // Sums the gains of the steps already taken: in tier 0, breach 2 gives 475 + 1000 = 1475.
    // Values above kMaxBreach count as the maximum, and 0 or less adds nothing.
    for (int b = 0; b < std::min(breach, kMaxBreach); ++b) sum += row[static_cast<std::size_t>(b)];
    return sum;
}

double strengthenRatio(int equipment) {
    // The three slopes meet at their borders, 0.10 at level 10 and 0.40 at level 20, so a
    // strengthening never lowers the ratio; level 30 reaches 0.90.
    if (equipment <= 10) return equipment * 0.01;
    if (equipment <= 20) return 0.10 + (equipment - 10) * 0.03;
    return 0.40 + (equipment - 20) * 0.05;
}

TemplateBase templateBase(const std::string& tablesDir, int templateId) {
    static std::mutex lock;
    static std::map<std::string, Bases> tables;
    // Held through the load and the lookup; the result is returned by value, so callers need no
    // lock.
    std::lock_guard<std::mutex> hold(lock);
    auto it = tables.find(tablesDir);
    if (it == tables.end()) it = tables.emplace(tablesDir, load(tablesDir)).first;
    auto row = it->second.find(templateId);
    return row == it->second.end() ? TemplateBase{} : row->second;
}

std::int64_t partnerPower(const std::string& tablesDir, int templateId, int level, int breach, int equipment) {
    const TemplateBase t = templateBase(tablesDir, templateId);
    // Each break-through counts as kBreachLevels further levels, and the 1 is subtracted because
    // level 1 has the plain base. With base 100, grow 5, level 10, breach 1 in tier 0 and
    // equipment 5, this is 100 + 5 * 39 + 475 = 770, times 1.05 = 808.5, cut to 808.
    const double total =
        static_cast<double>(t.base + t.grow * (level + kBreachLevels * breach - 1) + breachGain(templateId, breach)) *
        (1 + strengthenRatio(equipment));
    return static_cast<std::int64_t>(std::trunc(total));
}

std::int64_t inheritCost(int heirTemplate) {
    return kInheritCost[static_cast<std::size_t>(tierIndex(heirTemplate))];
}

void setAside(Db& db, std::int64_t account, int goods, std::int64_t count) {
    // The caller passes the negated change, so a grant arrives here as a negative count and leaves
    // no credit.
    if (count <= 0) return;
    // Repeated payments for the same goods add up in one row; the conflict clause needs a unique
    // key on account and goods.
    db.run(
        "INSERT INTO growth_credit(account_id, goods_id, count) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id, goods_id) DO UPDATE SET count = count + excluded.count",
        {account, std::int64_t{goods}, count});
}

}  // namespace orl::server::growth
