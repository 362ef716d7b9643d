#pragma once
// The rules of a partner's growth that the server applies: the price lists of
// strengthening and break-through, the diamond price of a material shortfall,
// and a partner's power from its template, level and growth.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orl::server {
class Db;
}

namespace orl::server::growth {

inline constexpr int kMaxLevel = 100;
inline constexpr int kMaxEquipment = 30;
inline constexpr int kMaxBreach = 5;
// A break-through needs a level above this and takes as many levels.
inline constexpr int kBreachLevels = 30;

// Goods ids of the growth materials.
inline constexpr int kSoulRing = 1602, kFirstGem = 1608, kMedal = 1617, kWood = 1618;

struct Need {
    int goods = 0;
    std::int64_t count = 0;
};
struct Cost {
    std::int64_t gold = 0, diamonds = 0;
    std::vector<Need> needs;  // materials with a count above 0
};

// The price of the next strengthening from level `equipment`, or none at the top.
std::optional<Cost> strengthenCost(int equipment);
// The price of the next break-through from level `breach`, or none at the top.
std::optional<Cost> breachCost(int breach);
// Diamonds for `shortfall` missing units of a material (0 for other goods).
std::int64_t shortfallPrice(int goods, std::int64_t shortfall);

// Base power added by all break-throughs below `breach`, by the template's tier.
std::int64_t breachGain(int templateId, int breach);
// The share of base power that a strengthening level adds.
double strengthenRatio(int equipment);
// Lower bounds of a template's base power and growth per level, from the role
// tables under tablesDir; a template no table names gets modest defaults.
struct TemplateBase {
    std::int64_t base = 100, grow = 5;
};
TemplateBase templateBase(const std::string& tablesDir, int templateId);
std::int64_t partnerPower(const std::string& tablesDir, int templateId, int level, int breach, int equipment);
// Diamonds an inheritance costs, by the heir's template.
std::int64_t inheritCost(int heirTemplate);

// Notes materials that a stated change took from the bag, so that the growth
// step that follows counts them as paid and does not charge them again.
void setAside(Db& db, std::int64_t account, int goods, std::int64_t count);

}  // namespace orl::server::growth
