#pragma once
// The few requests that the foundation itself sends through the protocol facade.
// The facade implements it; the registry's socket slot holds it.

#include <functional>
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
};

}  // namespace orl::game
