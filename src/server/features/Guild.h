#pragma once
// Rules of the guilds that the actions and the world's seed share: the member
// cap, the level goals, the beasts' experience and bonuses, and the guilds that
// computer-run players keep so that the list is never empty.

#include <cstdint>

namespace orl::server {

class Db;

namespace guild {

inline constexpr int kBeasts = 4;
inline constexpr int kMaxLevel = 5;
inline constexpr std::int64_t kCreateDiamonds = 100;
inline constexpr std::int64_t kOfferingGold = 30000, kOfferingWood = 200;
inline constexpr std::int64_t kDonationWood = 100, kDonationDiamonds = 10;

// Members a guild of this level may hold.
int memberCap(int level);
// Experience that takes a guild from this level to the next; 0 from the top level.
std::int64_t levelGoal(int level);
// Experience a beast of this level needs for the next.
std::int64_t beastNeed(int level);
// The bonus a beast of this kind (0 power, 1 super armour, 2 health, 3 initiative) gives at its level.
std::int64_t beastBonus(int kind, int level);

// Gives the seeded players their guilds, members, applications and events once;
// later calls change nothing.
void seed(Db& db, std::int64_t nowMs);

}  // namespace guild
}  // namespace orl::server
