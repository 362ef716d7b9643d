/*
 * Turns levels, template ids and material shortfalls into prices and gains by indexing the
 * constant tables of the header. Level lookups in the cost and gain tables check their range first
 * and answer with nothing or zero outside it, while tier lookups rely on the template id mapping
 * to one of the six rows.
 */
#include "screens/partners/quanghuatupo/GrowthTables.h"

#include <initializer_list>

#include "foundation/date/GameVocabulary.h"

namespace orl::game::growth {

namespace {
constexpr int kPriceDoubling = 2;

// White 0 to flash gold 5.
std::size_t tier(int id) {
    return static_cast<std::size_t>(PartnerTier::rungWithFlash(id) - PartnerTier::kWhite);
}

std::string joined(std::initializer_list<std::int64_t> head, const std::array<std::int64_t, 5>& gems) {
    std::string out;
    for (auto v : head) out += (out.empty() ? "" : ",") + std::to_string(v);
    for (auto v : gems) out += "," + std::to_string(v);
    return out;
}
}  // namespace

std::optional<StrengthenCost> strengthenCost(int level) {
    if (level < 0 || level >= kTopStrengthen) return std::nullopt;
    return StrengthenCostTable[static_cast<std::size_t>(level)];
}

std::optional<BreachCost> breachCost(int level) {
    if (level < 0 || level >= kTopBreach) return std::nullopt;
    return BreakthroughCostTable[static_cast<std::size_t>(level)];
}

std::optional<std::string> strengthenRow(int level) {
    const auto c = strengthenCost(level);
    if (!c) return std::nullopt;
    return joined({c->gold, c->wood}, c->gems);
}

std::optional<std::string> breachRow(int level) {
    const auto c = breachCost(level);
    if (!c) return std::nullopt;
    return joined({c->soul, c->gold, c->medals, c->diamonds}, c->gems);
}

std::int32_t breachGain(int templateId, int level) {
    if (level < 0 || level >= kTopBreach) return 0;
    return BreakthroughGainTable[tier(templateId)][static_cast<std::size_t>(level)];
}

// The loop stops at the table's end, so a level above 5 gives the same sum as 5. For the first
// tier, level 2 gives 475 + 1000 = 1475.
std::int64_t breachGainTotal(int templateId, int level) {
    std::int64_t sum = 0;
    for (int b = 0; b < level && b < kTopBreach; ++b) sum += breachGain(templateId, b);
    return sum;
}

// Each band starts from the total of the one before: level 15 gives 0.10 + 5 * 0.03 = 0.25 and
// level 30 gives 0.40 + 10 * 0.05 = 0.90.
double StrengthenGainRatio(int l) {
    if (l <= 10) return l * 0.01;
    if (l <= 20) return 0.10 + (l - 10) * 0.03;
    return 0.40 + (l - 20) * 0.05;
}

const char* strengthenStepText(int level) {
    if (level < 11) return "1%";
    if (level < 21) return "3%";
    return "5%";
}

// Wood short by 25 counts as 25 / 10 = 2 bundles and costs 2 * 1 * 2 = 4 diamonds; short by 7 it
// still costs 2. An id that is not in the table costs 0.
std::int64_t shortfallPrice(const std::string& id, std::int64_t s) {
    if (s <= 0) return 0;
    for (const ShortfallPrice& p : ShortfallPriceTable) {
        if (p.needId != id) continue;
        // Whole-number division, but a part of the first bundle still costs one.
        const std::int64_t bundles = s < p.units ? 1 : s / p.units;
        return bundles * p.diamonds * kPriceDoubling;
    }
    return 0;
}

std::int32_t inheritCost(int heirTemplate) {
    return InheritCostTable[tier(heirTemplate)];
}

}  // namespace orl::game::growth
