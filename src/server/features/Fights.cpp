/*
 * Builds the battle side of an account's deployed team, mixes a seed for a fight, and turns
 * millisecond times into local calendar values. teamOf takes its fighters through the skill book
 * that skills keeps for each table folder, while the calendar functions share one conversion to
 * local time.
 */
#include "server/features/Fights.h"

#include <fmt/format.h>

#include <ctime>
#include <map>
#include <mutex>

#include "server/core/Db.h"
#include "server/core/ServerClock.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace fight {

const battle::SkillBook& skills(const std::string& tablesDir) {
    static std::mutex lock;
    static std::map<std::string, battle::SkillBook> books;
    // The guard covers the load too, so two threads asking for a new folder cannot both read it.
    // The returned reference outlives the guard because map nodes stay in place when others are
    // added.
    std::lock_guard<std::mutex> guard(lock);
    auto it = books.find(tablesDir);
    if (it == books.end()) it = books.emplace(tablesDir, battle::SkillBook::load(tablesDir)).first;
    return it->second;
}

battle::Side teamOf(Db& db, const std::string& tablesDir, std::int64_t account) {
    const std::int64_t power = role::teamPower(db, account, tablesDir);
    return skills(tablesDir).side(role::deployedTemplates(db, account), power, power * kLifePerPower,
                                  modes::teamStats(db, account));
}

std::uint64_t seed(const ServerClock& clock, std::int64_t attacker, std::int64_t defender) {
    // The same accounts in the same millisecond give the same seed; swapping attacker and defender
    // generally changes it, since their shifts differ.
    return static_cast<std::uint64_t>(clock.nowMs()) ^ (static_cast<std::uint64_t>(attacker) << 20) ^
           (static_cast<std::uint64_t>(defender) << 40);
}

}  // namespace fight

namespace calendar {
namespace {
std::tm local(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

std::string stamp(std::int64_t ms) {
    const std::tm tm = local(ms);
    return fmt::format("{}/{}/{} {}:{}:{}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec);
}

int day(std::int64_t ms) {
    const std::tm tm = local(ms);
    // Two decimal digits each for month and day keep the numbers in date order: 5 March 2024
    // becomes 20240305.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

int hour(std::int64_t ms) {
    return local(ms).tm_hour;
}

}  // namespace calendar
}  // namespace orl::server
