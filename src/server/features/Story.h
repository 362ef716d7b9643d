#pragma once
// The expedition's story: three entries a map (a scene, a scene with a fight,
// the boss) read from the story table the client ships, the open-story list
// a role keeps for its highest map, and the power each map asks for.

#include <cstdint>
#include <string>
#include <vector>

namespace orl::server::story {

inline constexpr int kFirstTask = 28;
inline constexpr int kSlots = 3;
inline constexpr int kBossSlot = 2;

struct Entry {
    std::vector<int> goods;
    std::vector<std::int64_t> counts;
    std::vector<int> foes;  // empty: no fight
    std::vector<int> levels;
};

// Task k of map m (k from 0): 28 + 3 (m - 1) + k.
inline int taskOf(int map, int slot) {
    return kFirstTask + kSlots * (map - 1) + slot;
}
inline int mapOf(int task) {
    return (task - kFirstTask) / kSlots + 1;
}
inline int slotOf(int task) {
    return (task - kFirstTask) % kSlots;
}
// The open list of a map whose entries are all still to play: "28,29,30,".
std::string allOpen(int map);
// The list without one task; the list unchanged when it does not hold it.
std::string without(const std::string& open, int task);
bool holds(const std::string& open, int task);

// The entry of a task, from "juqing/juqing.xml" under the tables folder; null
// when the table has no such row.
const Entry* entryOf(const std::string& tablesDir, int task);

// The power a map asks for before the expedition may enter it: the power table
// that the map chooser shows ("guanzhanli/zhanlixianzhi.xml" under the tables
// folder, one row a map), and past its last row the curve its later rows follow.
std::int64_t requiredPower(const std::string& tablesDir, int map);

}  // namespace orl::server::story
