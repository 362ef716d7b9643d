#pragma once
// The store adapter of channels 0006, 0007 and 0012. It talks to no SDK: the
// function it keeps (at first the start-up step that opens the connection) is
// run only by onInitSuccess or onSuccess, which nothing calls in this build.

#include <functional>
#include <string>

#include "foundation/tools/ServiceLinks.h"
#include "platform/core/Lifetime.h"

namespace orl::game {

class QbSDK : public Owner, public QbSdkLink {
public:
    explicit QbSDK(std::function<void()> fn);
    void login(std::function<void()> fn) { fn_ = std::move(fn); }
    void pay(int yuan, std::function<void()> fn) override;
    void submitUserInfo(int diamonds, int vipLevel) override;

    void onInitSuccess(const std::string& info);
    void onSuccess(const std::string& info);
    void onInitFail(const std::string&) {}
    void onFail(const std::string&) {}
    void onLoginFailed(const std::string&) {}
    void onLogout() {}

private:
    std::function<void()> fn_;
};

}  // namespace orl::game
