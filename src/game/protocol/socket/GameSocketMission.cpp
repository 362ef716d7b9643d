// The player's current mission (2019): the reply is handed to the caller, which
// keeps it; the handler stores nothing.

#include "foundation/tools/MainWin.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

namespace {
constexpr std::int32_t kMissionBusy = 2019;
constexpr const char* kMissionBusyText = "系统繁忙";
}  // namespace

void GameSocket::send_Action2019(DoneText done, int missionId) {
    Keys keys;
    if (missionId != 0) keys.emplace_back("TaskingID", std::to_string(missionId));
    Completion c;
    c.text = std::move(done);
    ask(
        2019, std::move(keys),
        [](Reply& r) {
            if (r.result() == kMissionBusy) {
                if (auto* main = r.engine().main().get()) main->showTishi(kMissionBusyText);
                return;
            }
            if (r.result() != 0) return;
            auto& in = r.in();
            const std::string TaskIn = in.readString();
            const std::string TaskInNum = in.readString();
            const std::string TaskOverNum = in.readString();
            const std::string Taskstatus = in.readString();
            r.complete(TaskIn + "#" + TaskInNum + "#" + TaskOverNum + "#" + Taskstatus);
        },
        std::move(c), true);
}

}  // namespace orl::game
