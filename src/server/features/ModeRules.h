#pragma once
// What the side modes share on the server: the player's team as a fighting
// side, the four team stats, diamond payments, the VIP level and the highest
// map, and the hint flags that the mode hub reports for each mode.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/core/Actions.h"
#include "server/features/Battle.h"

namespace orl::server::modes {

inline constexpr std::int64_t kLifePerPower = 10;

// Mode ids of the hub.
inline constexpr int kArena = 0, kFarm = 1, kSchool = 2, kValley = 3, kTower = 4, kLadder = 5;

// The skills of the partner tables under a folder, read once.
const battle::SkillBook& skillBook(const std::string& tablesDir);
// Initiative, armour, dodge and super armour of the deployed team.
battle::TeamStats teamStats(Db& db, std::int64_t account);
// The deployed team with its power, life and stats.
battle::Side playerSide(ActionContext& c);
// A seed for one fight of this request.
std::uint64_t fightSeed(ActionContext& c, std::uint64_t salt);

int vipLevel(ActionContext& c);
int maxMap(ActionContext& c);
std::int64_t diamonds(ActionContext& c);
// Takes the diamonds when there are enough; false (and nothing taken) otherwise.
bool payDiamonds(ActionContext& c, std::int64_t amount);
void addDiamonds(ActionContext& c, std::int64_t amount);
void addGold(ActionContext& c, std::int64_t amount);

// A mode's hint flag for the hub: 1 when something waits for the player there.
using HintRule = std::function<std::int32_t(ActionContext&)>;
// Registers the rule of a mode id (0 to 5); a later rule replaces an earlier one.
void setHint(int modeId, HintRule rule);
// Registers a rule only where the mode has none yet.
void setHintIfNone(int modeId, HintRule rule);
std::int32_t hint(int modeId, ActionContext& c);

}  // namespace orl::server::modes
