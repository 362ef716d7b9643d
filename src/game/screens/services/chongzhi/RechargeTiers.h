#pragma once
// The price tiers of the recharge dialog, their claim codes and picture names,
// and the VIP experience goal of each level.

#include <array>
#include <cstdint>
#include <string>

namespace orl::game::RechargeTiers {

inline constexpr int kMonthCard = 0;
inline constexpr int kTiers = 8;
// The price in yuan of each tier; index 0 is the month card.
inline constexpr std::array<int, kTiers> RechargeTierTable{25, 6, 30, 60, 98, 198, 328, 648};
inline constexpr int kTopVip = 15;
// The experience goal of the next VIP level, by the current level.
inline constexpr std::array<std::int32_t, kTopVip> VipExpTable{10,   100,   300,   500,   1000,  2000,  3000,  5000,
                                                               7000, 10000, 15000, 20000, 40000, 80000, 150000};

int yuan(int index);
// "C1" for the month card, else "C" and ten times the price.
std::string RechargeClaimCode(int index);
// The experience goal of the next level; 0 at the top and outside the table.
std::int32_t vipGoal(int level);
// How much of the bar is full, from 0 to 1 (full when there is no goal).
double share(std::int32_t exp, std::int32_t goal);

}  // namespace orl::game::RechargeTiers
