#pragma once
// Rules that the player services share: goods handed out by a dialog, the VIP
// level that an amount of VIP experience reaches, the day number, and what the
// role reply's marks need kept up to date when a player comes back.

#include <cstdint>
#include <string>
#include <vector>

#include "server/features/Catalog.h"

namespace orl::server {

class Db;

namespace services {

using catalog::kDiamonds;
using catalog::kGold;
inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr int kTopVip = 15;

struct Goods {
    std::vector<int> ids;
    std::vector<std::int64_t> counts;
    bool empty() const { return ids.empty(); }
    // "1605,1606" and "100,5000".
    std::string idsText() const;
    std::string countsText() const;
};

// Two texts of ids and counts, paired by position; a pair without a count is dropped.
Goods goodsOf(const std::string& ids, const std::string& counts);
// Diamonds and gold to the role, everything else to the bag.
void grant(Db& db, std::int64_t account, const Goods& goods);
// True when the bag holds no room for goods of a kind it does not hold yet.
bool bagFullFor(Db& db, std::int64_t account, const Goods& goods);

std::int64_t dayOf(std::int64_t nowMs);
// The experience that VIP level L needs to reach level L + 1 (0 at the top).
std::int64_t vipGoal(int level);
// The highest level whose goals the experience has passed.
int vipLevelOf(std::int64_t exp);

// A returning player: the welcome mail, today's login day and the role marks.
void roleSeen(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir);
// Recomputes the role reply's unread-mail and events marks.
void refreshMarks(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir);
// Whether any event tier waits to be claimed.
bool anyTierClaimable(Db& db, std::int64_t account, std::int64_t nowMs, const std::string& tablesDir);
void deliverWelcomeMail(Db& db, std::int64_t account, std::int64_t nowMs);
// A rare draw, announced to every player's chat as a system line.
void announceRareDraw(Db& db, std::int64_t account, int templateId, std::int64_t nowMs);

}  // namespace services
}  // namespace orl::server
