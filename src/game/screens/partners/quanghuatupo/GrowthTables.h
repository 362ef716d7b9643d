#pragma once
// The constant price lists and gains of a partner's growth as the client shows
// them: strengthening and break-through costs, the power that a break-through
// adds, the share that strengthening adds, the diamond price of a material
// shortfall and the price of an inheritance.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orl::game::growth {

constexpr int kTopStrengthen = 30;
constexpr int kTopBreach = 5;
constexpr int kTiers = 6;

// What one step costs. The gems are of grade 1 to 5.
struct StrengthenCost {
    std::int64_t gold = 0, wood = 0;
    std::array<std::int64_t, 5> gems{};
};
struct BreachCost {
    std::int64_t soul = 0, gold = 0, medals = 0, diamonds = 0;
    std::array<std::int64_t, 5> gems{};
};

// By the current strengthening level 0 to 29.
inline constexpr std::array<StrengthenCost, kTopStrengthen> StrengthenCostTable = {{
    {8000, 50, {1, 0, 0, 0, 0}},      {10000, 50, {2, 0, 0, 0, 0}},     {40000, 50, {3, 0, 0, 0, 0}},
    {80000, 50, {4, 0, 0, 0, 0}},     {132500, 60, {5, 0, 0, 0, 0}},    {195500, 70, {1, 1, 0, 0, 0}},
    {269000, 80, {2, 1, 0, 0, 0}},    {353000, 90, {3, 1, 0, 0, 0}},    {447500, 100, {4, 1, 0, 0, 0}},
    {557500, 100, {5, 1, 0, 0, 0}},   {678500, 100, {0, 2, 0, 0, 0}},   {810500, 100, {0, 2, 0, 0, 0}},
    {953500, 100, {0, 2, 0, 0, 0}},   {1107500, 120, {0, 2, 0, 0, 0}},  {1287500, 144, {0, 2, 0, 0, 0}},
    {1479500, 172, {0, 2, 1, 0, 0}},  {1683500, 206, {0, 2, 1, 0, 0}},  {1899500, 300, {0, 2, 1, 0, 0}},
    {2127500, 360, {0, 2, 1, 0, 0}},  {2387500, 432, {0, 2, 1, 0, 0}},  {2660500, 520, {0, 0, 2, 1, 0}},
    {2946500, 624, {0, 0, 2, 1, 0}},  {3245500, 750, {0, 0, 2, 1, 0}},  {3557500, 900, {0, 0, 2, 1, 0}},
    {3932500, 1080, {0, 0, 2, 1, 0}}, {4322500, 1296, {0, 0, 0, 1, 1}}, {4727500, 1555, {0, 0, 0, 1, 1}},
    {5147500, 1866, {0, 0, 0, 1, 1}}, {5528500, 2240, {0, 0, 0, 1, 1}}, {6032500, 2688, {0, 0, 0, 1, 1}},
}};

// By the current break-through level 0 to 4.
inline constexpr std::array<BreachCost, kTopBreach> BreakthroughCostTable = {{
    {1, 100000, 2, 0, {5, 0, 0, 0, 0}},
    {4, 1000000, 4, 0, {0, 5, 0, 0, 0}},
    {7, 5000000, 6, 0, {0, 0, 5, 0, 0}},
    {10, 9000000, 10, 0, {0, 0, 0, 5, 0}},
    {15, 55000000, 15, 0, {0, 0, 0, 0, 5}},
}};

// The base power one break-through adds, by tier (white to flash gold) and current level.
inline constexpr std::array<std::array<std::int32_t, kTopBreach>, kTiers> BreakthroughGainTable = {{
    {475, 1000, 3500, 6300, 9000},
    {750, 1150, 3600, 6750, 10000},
    {1050, 1350, 3850, 6900, 10550},
    {1375, 2000, 4200, 7100, 12000},
    {1720, 2500, 5000, 8600, 16000},
    {2580, 3750, 7500, 12900, 24000},
}};

// The diamonds an inheritance costs, by the heir's tier.
inline constexpr std::array<std::int32_t, kTiers> InheritCostTable = {20, 50, 100, 150, 300, 600};

// The diamonds for each missing unit of a material before the final doubling.
// Wood is priced by the ten units, and a shortfall of fewer than ten costs one.
struct ShortfallPrice {
    std::string_view needId;
    std::int64_t diamonds;
    std::int64_t units;
};
inline constexpr std::array<ShortfallPrice, 8> ShortfallPriceTable = {{
    {"mucaineed", 1, 10},
    {"xunzhang", 10, 1},
    {"gunjie", 72, 1},
    {"gam1", 24, 1},
    {"gam2", 5 * 25, 1},
    {"gam3", 25 * 26, 1},
    {"gam4", 125 * 27, 1},
    {"gam5", 625 * 28, 1},
}};

// The cost of the next step from the current level; none from 30 (strengthening) or 5 (break-through).
std::optional<StrengthenCost> strengthenCost(int level);
std::optional<BreachCost> breachCost(int level);
// The same rows as the texts the screen's lookups give: strengthening as gold, wood
// and the five gems, break-through as soul rings, gold, medals, diamonds and the
// five gems, comma-joined.
std::optional<std::string> strengthenRow(int level);
std::optional<std::string> breachRow(int level);
// The base power one break-through from this level adds; 0 outside 0 to 4.
std::int32_t breachGain(int templateId, int level);
// The sum of the gains below this level (0 at level 0).
std::int64_t breachGainTotal(int templateId, int level);
// The share of base power that strengthening level L adds: 1%, 3% and then 5% a level.
double StrengthenGainRatio(int level);
// The strengthening screen's text for the next step from this level: "1%", "3%" or "5%".
const char* strengthenStepText(int level);
// Diamonds for a shortfall of s units of a material (need id), after doubling.
std::int64_t shortfallPrice(const std::string& needId, std::int64_t s);
// Diamonds an inheritance costs, by the heir's template id.
std::int32_t inheritCost(int heirTemplate);

}  // namespace orl::game::growth
