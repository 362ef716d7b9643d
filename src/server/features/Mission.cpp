// The mission query (2019): the player's story line as a mission. A mission is
// named by a story task; its goal is the three entries of that task's map, its
// progress the entries already played there, as the role's story record holds
// them. Without an id the mission is the next entry of the highest map.

#include <cstdlib>
#include <string>

#include "server/core/Actions.h"
#include "server/features/Story.h"

namespace orl::server {

namespace {
constexpr int kUnderWay = 0, kComplete = 1;

struct Mission {
    int task = 0, progress = 0, goal = story::kSlots, status = kUnderWay;
};

// How many entries of a map are played, given the open list of the highest map.
int playedOn(int map, int maxMap, const std::string& open) {
    if (map < maxMap) return story::kSlots;
    if (map > maxMap) return 0;
    int played = 0;
    for (int slot = 0; slot < story::kSlots; ++slot)
        if (!story::holds(open, story::taskOf(map, slot))) ++played;
    return played;
}

// The first entry of the highest map still to play; its boss when none is open.
int nextTask(int maxMap, const std::string& open) {
    for (int slot = 0; slot < story::kSlots; ++slot)
        if (story::holds(open, story::taskOf(maxMap, slot))) return story::taskOf(maxMap, slot);
    return story::taskOf(maxMap, story::kBossSlot);
}

void mission(ActionContext& c) {
    auto r = c.db.one("SELECT max_map, tasks FROM role WHERE account_id = ?", {c.session.account});
    if (!r) {
        c.result = code::kFailed;
        return;
    }
    const int maxMap = static_cast<int>(r->i(0));
    const std::string open = r->s(1);
    Mission m;
    m.task = c.request.has("TaskingID") ? std::atoi(c.request.get("TaskingID").c_str()) : nextTask(maxMap, open);
    // Only the story table's tasks are missions.
    if (m.task < story::kFirstTask || !story::entryOf(c.config.tablesDir, m.task)) {
        c.result = code::kFailed;
        return;
    }
    m.progress = playedOn(story::mapOf(m.task), maxMap, open);
    m.status = m.progress >= m.goal ? kComplete : kUnderWay;
    c.out.text(std::to_string(m.task))
        .text(std::to_string(m.progress))
        .text(std::to_string(m.goal))
        .text(std::to_string(m.status));
}
}  // namespace

void registerMission(ActionRegistry& r) {
    r.add(2019, mission);
}

}  // namespace orl::server
