#include "screens/services/chongzhi/RechargeTiers.h"

#include <algorithm>

namespace orl::game::RechargeTiers {

namespace {
constexpr int kDiamondsPerYuan = 10;
constexpr std::array<std::int32_t, kTopVip> kGoals{10,   100,   300,   500,   1000,  2000,  3000,  5000,
                                                   7000, 10000, 15000, 20000, 40000, 80000, 150000};
}  // namespace

int yuan(int index) {
    return index >= 0 && index < kTiers ? kYuan[static_cast<std::size_t>(index)] : 0;
}

std::string claimCode(int index) {
    if (index == kMonthCard) return "C1";
    return "C" + std::to_string(yuan(index) * kDiamondsPerYuan);
}

std::int32_t vipGoal(int level) {
    return level >= 0 && level < kTopVip ? kGoals[static_cast<std::size_t>(level)] : 0;
}

double share(std::int32_t exp, std::int32_t goal) {
    if (goal <= 0) return 1;
    return std::clamp(static_cast<double>(exp) / goal, 0.0, 1.0);
}

}  // namespace orl::game::RechargeTiers
