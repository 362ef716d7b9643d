#pragma once
// The farm's rules that the screens share: a plot's state from two server
// times, the countdown and time-ago texts, the pictures and notices of each
// tree kind, and the choice of the raid targets on show.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orl::game::farm {

inline constexpr int kGrowSeconds = 14'400;
inline constexpr int kShownPlots = 3;
inline constexpr int kDrawerCards = 3;

struct PlotState {
    bool ripe = false;
    int countdown = 0;  // whole seconds; 0 unless planted and growing
};

// A planting time of 0 is an empty plot: never ripe, no countdown.
PlotState plotState(std::int64_t plantedMs, std::int64_t serverMs);
// The plot's picture: "null" empty, "small" growing, the kind's when ripe.
std::string pictureOf(int kind, bool ripe);
// The notice of a harvest of this kind and count.
std::string harvestNotice(int kind, const std::string& count);
// The goods id a raid on this kind wins, as text; empty for no tree.
std::string raidGoods(int kind);
// "3天前抢夺" … "刚刚抢夺！", from the device's clock and the raid's time.
std::string timeAgo(std::int64_t nowMs, std::int64_t raidMs);
// The target indexes the drawer shows: the first ones in order when there are
// three or fewer, else three distinct ones drawn with random() in [0, 1).
std::vector<int> drawTargets(int total, const std::function<double()>& random);
// "year/month/day h:m:s" in the device's time zone as milliseconds; 0 otherwise.
std::int64_t serverTimeMs(const std::string& when);

}  // namespace orl::game::farm
