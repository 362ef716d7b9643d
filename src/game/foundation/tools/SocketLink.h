#pragma once
// The few requests that the foundation itself sends through the protocol facade.
// The facade implements it; the registry's socket slot holds it.

#include <functional>
#include <string>
#include <vector>

#include "foundation/date/Records.h"

namespace orl::game {

class SocketLink {
public:
    virtual ~SocketLink() = default;
    // The role reply: the player's state.
    virtual void send_Action1008(std::function<void()> done) = 0;
    // The account refresh.
    virtual void send_Action2120(std::function<void()> done) = 0;
    // Starts the chat poll with the model's chat feed; later calls do nothing.
    virtual void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)> feed) = 0;
    // The shown screen should send its enter request again.
    virtual bool needResend() const = 0;
    // Moves the expedition to another map (action 1010); done runs on the reply.
    virtual void send_Action1010(int map, std::function<void()> done);
    // Plays a story entry (action 3001). done hears true when the entry was carried
    // out and false when it was refused; it is not called when the server wants
    // the entry asked for again.
    virtual void send_Action3001(int taskId, std::function<void(bool)> done);
    // Asks for the state of the player's recharges (action 9997 without a code);
    // done receives success, record and gain joined by ",".
    virtual void send_Action9997_search(std::function<void(const std::string&)> done);
};

}  // namespace orl::game
