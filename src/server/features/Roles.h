#pragma once
// Rules of a role that several actions share: the expedition's income, the
// team's power, the deployed team and new partners.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Actions.h"

namespace orl::server {

class Db;

namespace role {

inline constexpr std::int64_t kMaxOfflineMs = 12LL * 3600 * 1000;
inline constexpr int kBagCapacity = 200;
inline constexpr std::int64_t kFirstPartnerId = 4'294'967'296LL;  // partner ids need all 64 bits
inline constexpr std::int64_t kMaxCounter = 2'147'483'647LL;

std::int64_t goldPerSecond(int map);
std::int64_t expPerSecond(int map);
// The deployed partners' powers, each as the roster shows it, plus the team
// equipment's power item: the one team power that every reply sends.
std::int64_t teamPower(Db& db, std::int64_t account, const std::string& tablesDir);
// Template ids of the deployed partners in slot order.
std::vector<int> deployedTemplates(Db& db, std::int64_t account);
std::int64_t addPartner(Db& db, std::int64_t account, int templateId, int level, int slot);
// Credits the expedition's income since it was last counted; gives the gold and
// experience added.
struct Income {
    std::int64_t gold = 0, exp = 0, elapsedMs = 0;
};
Income creditIncome(Db& db, std::int64_t account, std::int64_t nowMs);
// The rule run after the income earned until now is credited: a reply that tells
// or spends the gold then sees the gold that the game's counter has been showing.
ActionRule withIncome(ActionRule rule);
std::int64_t clampCounter(std::int64_t v);
// A change of the role's wallet: amounts of zero or more are gains, negative ones
// costs; a counter left out is not touched.
struct Wallet {
    std::optional<std::int64_t> gold, diamonds;
};
// The one place that changes the wallet: a gain stops at kMaxCounter, and a cost
// (which the caller has checked against the holdings) is taken as it is.
void changeWallet(Db& db, std::int64_t account, Wallet change);
// Raises every deployed partner whose experience passed its level; gives the
// first that rose (template id and new level), or zeros.
struct LevelUp {
    std::int32_t templateId = 0, level = 0;
};
LevelUp levelUpDeployed(Db& db, std::int64_t account);
// The most partners that may be deployed with this highest map reached.
int deployCap(int maxMap);
// Experience a partner needs to leave its level.
std::int64_t levelExp(int level);
// Spends experience on levels up to the level cap; at the cap the experience
// stops at one full level, so that a partner banks no more than that.
void gainLevels(int& level, std::int64_t& exp);
std::int64_t bagCount(Db& db, std::int64_t account, int goodsId);
// Adds (or with a negative count takes) goods; false when there are too few.
bool addGoods(Db& db, std::int64_t account, int goodsId, std::int64_t count);

}  // namespace role
}  // namespace orl::server
