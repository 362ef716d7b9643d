#pragma once
// The channel-0005 adapter. It has no native connection in this build, so no
// answer reaches it and the function it keeps never runs.

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace orl::game {

class BVSDK : public Owner {
public:
    BVSDK();
    void login(std::function<void()> fn) { fn_ = std::move(fn); }
    void pay(const std::string& payCode, const std::string& server, std::function<void()> fn);
    // A status message of the native connection: "login" with a user id, "pay" with "success".
    void talkiResult(const std::string& code, const std::string& level);

private:
    std::function<void()> fn_;
};

}  // namespace orl::game
