#pragma once
// The action ids of the game-server protocol, their reply event names and the
// ways in which the session engine treats them.

#include <cstdint>
#include <string>

namespace orl::game {

namespace action {
inline constexpr int kServerList = 1001, kPassport = 1002, kGameLogin = 1004, kCreateRole = 1005, kRole = 1008;
inline constexpr int kChatSend = 9001, kChatPoll = 9003, kCredit = 9997, kGemWorkshop = 3051;
}  // namespace action

enum ActionTrait : unsigned {
    kNoWait = 1u << 0,          // sent without the wait overlay and without raising the completion gate
    kKeepsSendOver = 1u << 1,   // leaves the engine idle while the reply is due
    kNoLengthResend = 1u << 2,  // a length error sends nothing again
    kNoReadResend = 1u << 3,    // a read error leaves needResend down
    kKeepsWait = 1u << 4,       // its handler does not take the wait overlay down
    kQuietReconnect = 1u << 5,  // a failed write shows only the first notice
    kKeepsCounters = 1u << 6,   // its reply resets neither failure counter; only its completion resets resends
};

struct ActionInfo {
    int id = 0;
    const char* eventName = "";
    unsigned traits = 0;
    bool has(ActionTrait t) const { return (traits & t) != 0; }
};

// The known actions; null for an id that is none of them.
const ActionInfo* findAction(int id);
// The event name of an action id ("Event_Get_" and the id, three in capitals).
std::string eventName(int id);

}  // namespace orl::game
