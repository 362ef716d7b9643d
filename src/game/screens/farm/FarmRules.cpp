/*
 * Plain functions without state that turn tree kinds and times into states, names and texts. Tree
 * kinds are 1 for diamonds, 2 for wood and 3 for experience, with 0 for an empty plot. Times come
 * in as milliseconds and are worked on in seconds, and chance is passed in as a function, so
 * results depend on the arguments alone, apart from the time zone used by serverTimeMs.
 */
#include "screens/farm/FarmRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "foundation/date/GameDate.h"
#include "platform/core/Text.h"

namespace orl::game::farm {

namespace {
constexpr int kDiamondTree = 1, kWoodTree = 2, kExpTree = 3;
constexpr std::int64_t kDay = 86'400, kHour = 3600, kMinute = 60;
}  // namespace

PlotState plotState(std::int64_t plantedMs, std::int64_t serverMs) {
    PlotState s;
    // Has to come first: measured from 0, the elapsed time would be huge and an empty plot would
    // count as ripe.
    if (plantedMs == 0) return s;
    const double elapsed = static_cast<double>(serverMs - plantedMs) / 1000.0;
    if (elapsed >= kGrowSeconds) {
        s.ripe = true;
        return s;
    }
    // Planted 3,600 s ago leaves 10,800. The fraction is cut off, so during the last second the
    // countdown is 0 while ripe is still false; test ripe, not the countdown.
    s.countdown = static_cast<int>(kGrowSeconds - elapsed);
    return s;
}

std::string pictureOf(int kind, bool ripe) {
    if (kind == 0) return "null";
    if (!ripe) return "small";
    if (kind == kDiamondTree) return "zuanshi";
    if (kind == kWoodTree) return "mucai";
    if (kind == kExpTree) return "jingyan";
    return "small";  // an unknown tree shows as a young one
}

std::string harvestNotice(int kind, const std::string& count) {
    if (kind == kDiamondTree) return "获得钻石" + count;
    if (kind == kWoodTree) return "获得木材" + count;
    if (kind == kExpTree) return "获得经验" + count + ",它将平分给你的上阵伙伴";
    return "";
}

std::string raidGoods(int kind) {
    if (kind == kDiamondTree) return "1605";
    if (kind == kWoodTree) return "1618";
    if (kind == kExpTree) return "1213";
    return "";
}

std::string timeAgo(std::int64_t nowMs, std::int64_t raidMs) {
    const std::int64_t elapsed = (nowMs - raidMs) / 1000;
    // The largest unit that fits wins and the rest is dropped: 90,000 s reads as 1 day, 7,199 s as
    // 1 hour. Less than a minute, or a raid time ahead of now, falls through to the last text.
    if (elapsed / kDay > 0) return std::to_string(elapsed / kDay) + "天前抢夺";
    if (elapsed / kHour > 0) return std::to_string(elapsed / kHour) + "小时前抢夺";
    if (elapsed / kMinute > 0) return std::to_string(elapsed / kMinute) + "分钟前抢夺";
    return "刚刚抢夺！";
}

std::vector<int> drawTargets(int total, const std::function<double()>& random) {
    std::vector<int> out;
    const int cards = std::min(total, kDrawerCards);
    // With three or fewer there is nothing to choose, so random is not called; a total of 0 or
    // less gives an empty list.
    if (total <= kDrawerCards) {
        for (int i = 0; i < cards; ++i) out.push_back(i);
        return out;
    }
    // Total is above 3 here, so three distinct indexes exist; a repeated pick is dropped and drawn
    // again, which needs a random that varies.
    while (static_cast<int>(out.size()) < cards) {
        // With a total of 10, a draw of 0.37 picks index 3; the clamp keeps a draw of exactly 1 on
        // the last index.
        const int pick = std::clamp(static_cast<int>(random() * total), 0, total - 1);
        if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
    }
    return out;
}

std::int64_t serverTimeMs(const std::string& when) {
    return farmTimeMs(when);
}

}  // namespace orl::game::farm
