#include "screens/partners/quanghuatupo/GrowthTables.h"

#include <array>
#include <cmath>

namespace orl::game::growth {

namespace {
constexpr std::array<std::array<std::int64_t, 7>, kTopStrengthen> kStrengthen = {{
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
constexpr std::array<std::array<std::int64_t, 9>, kTopBreach> kBreach = {{
    {1, 100000, 2, 0, 5, 0, 0, 0, 0},
    {4, 1000000, 4, 0, 0, 5, 0, 0, 0},
    {7, 5000000, 6, 0, 0, 0, 5, 0, 0},
    {10, 9000000, 10, 0, 0, 0, 0, 5, 0},
    {15, 55000000, 15, 0, 0, 0, 0, 0, 5},
}};
constexpr std::array<std::array<std::int32_t, kTopBreach>, 6> kGain = {{
    {475, 1000, 3500, 6300, 9000},
    {750, 1150, 3600, 6750, 10000},
    {1050, 1350, 3850, 6900, 10550},
    {1375, 2000, 4200, 7100, 12000},
    {1720, 2500, 5000, 8600, 16000},
    {2580, 3750, 7500, 12900, 24000},
}};
constexpr int kFlashGoldFrom = 570;

std::size_t tier(int id) {
    if (id < 200) return 0;
    if (id < 300) return 1;
    if (id < 400) return 2;
    if (id < 500) return 3;
    if (id < kFlashGoldFrom) return 4;
    return 5;
}

template <std::size_t N>
std::string joined(const std::array<std::int64_t, N>& row) {
    std::string out;
    for (auto v : row) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}
}  // namespace

std::optional<std::string> strengthenRow(int level) {
    if (level < 0 || level >= kTopStrengthen) return std::nullopt;
    return joined(kStrengthen[static_cast<std::size_t>(level)]);
}

std::optional<std::string> breachRow(int level) {
    if (level < 0 || level >= kTopBreach) return std::nullopt;
    return joined(kBreach[static_cast<std::size_t>(level)]);
}

std::int32_t breachGain(int templateId, int level) {
    if (level < 0 || level >= kTopBreach) return 0;
    return kGain[tier(templateId)][static_cast<std::size_t>(level)];
}

std::int64_t breachGainTotal(int templateId, int level) {
    std::int64_t sum = 0;
    for (int b = 0; b < level && b < kTopBreach; ++b) sum += breachGain(templateId, b);
    return sum;
}

double strengthenRatio(int l) {
    if (l <= 10) return l * 0.01;
    if (l <= 20) return 0.10 + (l - 10) * 0.03;
    return 0.40 + (l - 20) * 0.05;
}

const char* strengthenStepText(int level) {
    if (level < 11) return "1%";
    if (level < 21) return "3%";
    return "5%";
}

std::int64_t shortfallPrice(const std::string& id, std::int64_t s) {
    if (s <= 0) return 0;
    double price = 0;
    if (id == "mucaineed") {
        const double p = static_cast<double>(s) * 0.1;
        price = p > 0 && p < 1 ? 1 : std::trunc(p);
    } else if (id == "xunzhang") {
        price = static_cast<double>(s * 10);
    } else if (id == "gunjie") {
        price = static_cast<double>(s * 72);
    } else if (id == "gam1") {
        price = static_cast<double>(s * 24);
    } else if (id == "gam2") {
        price = static_cast<double>(s * 5 * 25);
    } else if (id == "gam3") {
        price = static_cast<double>(s * 25 * 26);
    } else if (id == "gam4") {
        price = static_cast<double>(s * 125 * 27);
    } else if (id == "gam5") {
        price = static_cast<double>(s * 625 * 28);
    }
    return static_cast<std::int64_t>(std::trunc(price * 2));
}

std::int32_t inheritCost(int heirTemplate) {
    constexpr std::array<std::int32_t, 6> kCost = {20, 50, 100, 150, 300, 600};
    return kCost[tier(heirTemplate)];
}

}  // namespace orl::game::growth
