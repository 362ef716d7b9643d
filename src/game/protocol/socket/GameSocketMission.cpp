// The player's current mission (2019): the reply is handed to the caller, which
// keeps it; the handler stores nothing.

#include <memory>

#include "foundation/tools/MainWin.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

namespace {
constexpr std::int32_t kMissionBusy = 2019;
constexpr const char* kMissionBusyText = "系统繁忙";
}  // namespace

// The handler and the completion share one heap-held MissionSummary: the first fills it from the
// reply, the second hands it to done. done gets a reference into that object, so a caller that
// wants the mission later must copy it.
void GameSocket::askMission(std::function<void(const MissionSummary&)> done, int missionId) {
    Keys keys;
    // 0 leaves the key out, while 7 sends TaskingID=7.
    if (missionId != 0) keys.emplace_back("TaskingID", std::to_string(missionId));
    auto mission = std::make_shared<MissionSummary>();
    ask(
        2019, std::move(keys),
        [mission](Reply& r) {
            // Must come before the general non-zero test, which would return without the notice.
            if (r.result() == kMissionBusy) {
                if (auto* main = r.engine().main().get()) main->showTishi(kMissionBusyText);
                return;
            }
            if (r.result() != 0) return;
            auto& in = r.in();
            // The four strings are read in wire order; swapping two lines would swap their values.
            mission->taskID = in.readString();
            mission->progress = in.readString();
            mission->goal = in.readString();
            mission->status = in.readString();
            r.complete();
        },
        {[mission, done = std::move(done)] {
            if (done) done(*mission);
        }},
        true);
}

void GameSocket::send_Action2019(DoneText done, int missionId) {
    askMission(
        [done = std::move(done)](const MissionSummary& m) {
            if (done) done(m.text());
        },
        missionId);
}

}  // namespace orl::game
