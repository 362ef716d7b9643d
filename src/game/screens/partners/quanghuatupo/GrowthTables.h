#pragma once
// The constant price lists and gains of a partner's growth as the client shows
// them: strengthening and break-through costs, the power that a break-through
// adds, the share that strengthening adds, and the diamond price of a material
// shortfall.

#include <cstdint>
#include <optional>
#include <string>

namespace orl::game::growth {

constexpr int kTopStrengthen = 30;
constexpr int kTopBreach = 5;

// "gold,wood,gem1,…,gem5" for the current strengthening level 0 to 29.
std::optional<std::string> strengthenRow(int level);
// "soul rings,gold,medals,diamonds,gem1,…,gem5" for the current break-through level 0 to 4.
std::optional<std::string> breachRow(int level);
// The base power one break-through from this level adds; 0 outside 0 to 4.
std::int32_t breachGain(int templateId, int level);
// The sum of the gains below this level (0 at level 0).
std::int64_t breachGainTotal(int templateId, int level);
double strengthenRatio(int level);
// The strengthening screen's text for the next step from this level: "1%", "3%" or "5%".
const char* strengthenStepText(int level);
// Diamonds for a shortfall of s units of a material (need id), after doubling.
std::int64_t shortfallPrice(const std::string& needId, std::int64_t s);
// Diamonds an inheritance costs, by the heir's template id.
std::int32_t inheritCost(int heirTemplate);

}  // namespace orl::game::growth
