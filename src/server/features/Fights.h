#pragma once
// What the fights of the side modes share: a role's deployed team as a battle
// side, the skill book of the shipped tables, a fight's seed, and the local
// calendar texts and days that the farm and the ladder keep.

#include <cstdint>
#include <string>

#include "server/features/Battle.h"

namespace orl::server {

class Db;
class ServerClock;

namespace fight {

inline constexpr std::int64_t kLifePerPower = 10;

// Read once per table folder and kept.
const battle::SkillBook& skills(const std::string& tablesDir);
// The deployed team of a role, at its power and team stats, with ten times that power as life.
battle::Side teamOf(Db& db, const std::string& tablesDir, std::int64_t account);
std::uint64_t seed(const ServerClock& clock, std::int64_t attacker, std::int64_t defender);

}  // namespace fight

namespace calendar {

// "year/month/day hour:minute:second" in the server's local time, no leading zeros.
std::string stamp(std::int64_t ms);
// The local day as yyyymmdd.
int day(std::int64_t ms);
// The local hour of the day, 0 to 23.
int hour(std::int64_t ms);

}  // namespace calendar
}  // namespace orl::server
