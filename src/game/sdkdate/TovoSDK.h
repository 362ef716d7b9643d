#pragma once
// A second channel-0003 adapter that nothing in this build makes. It keeps its
// caller's function and a user record.

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"
#include "sdkdate/UserInfo.h"

namespace orl::game {

class TovoSDK : public Owner {
public:
    TovoSDK();
    void login(std::function<void()> fn) { fn_ = std::move(fn); }
    void pay(int amount, const std::string& server, std::function<void()> fn);
    // Team name, amount, server id and day of the month, joined by "&".
    static std::string getOderid(int amount, int dayOfMonth);
    UserInfo& userInfo() { return info_; }

private:
    std::function<void()> fn_;
    UserInfo info_;
};

}  // namespace orl::game
