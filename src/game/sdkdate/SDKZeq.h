#pragma once
// A channel-0003 adapter that nothing in this build makes. It keeps its caller's
// function and a user record; its status messages never arrive.

#include <functional>

#include "platform/core/Lifetime.h"
#include "sdkdate/UserInfo.h"

namespace orl::game {

class SDKZeq : public Owner {
public:
    SDKZeq();
    void initSDK(std::function<void()> fn) { fn_ = std::move(fn); }
    void login(std::function<void()> fn) { fn_ = std::move(fn); }
    UserInfo& userInfo() { return info_; }

private:
    std::function<void()> fn_;
    UserInfo info_;
};

}  // namespace orl::game
