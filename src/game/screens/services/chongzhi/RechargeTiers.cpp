/*
 * Looks up prices and VIP goals with a range check, and derives the claim code and the bar's share
 * from them.
 */
#include "screens/services/chongzhi/RechargeTiers.h"

#include <algorithm>

namespace orl::game::RechargeTiers {

namespace {
constexpr int kDiamondsPerYuan = 10;
}  // namespace

int yuan(int index) {
    return index >= 0 && index < kTiers ? RechargeTierTable[static_cast<std::size_t>(index)] : 0;
}

std::string RechargeClaimCode(int index) {
    if (index == kMonthCard) return "C1";
    // Tier 1 costs 6 yuan, so its code is C60.
    return "C" + std::to_string(yuan(index) * kDiamondsPerYuan);
}

std::int32_t vipGoal(int level) {
    return level >= 0 && level < kTopVip ? VipExpTable[static_cast<std::size_t>(level)] : 0;
}

double share(std::int32_t exp, std::int32_t goal) {
    // Tested before the division: at level 15 vipGoal gives 0, and the bar shows full.
    if (goal <= 0) return 1;
    return std::clamp(static_cast<double>(exp) / goal, 0.0, 1.0);
}

}  // namespace orl::game::RechargeTiers
