#pragma once
// The channel-0001 adapter: login through the channel's SDK with its floating
// button, payment, role data and the exit flow. A new adapter is made at each
// press of enter; it takes over the SDK's answers from the one before.

#include <functional>
#include <string>

#include "foundation/tools/ServiceLinks.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

namespace orl::sdk {
class KesoChannel;
struct KesoAnswer;
}  // namespace orl::sdk

namespace orl::game {

class KesoSdk : public Owner, public KesoSdkLink {
public:
    static constexpr double kFloatX = 0;
    static constexpr double kFloatY = 70.5;

    explicit KesoSdk(std::string serverName);
    ~KesoSdk() override;

    void init(std::function<void()> fn);
    void login(std::function<void()> fn);
    void pay(int yuan, std::function<void()> fn) override;
    void submitExtendData(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                          const std::string& zoneName) override;
    void exitSDK();

    bool loggedIn() const { return logined_; }
    bool initialised() const { return inited_; }
    // The role data as the SDK gets it: a JSON object of five members, in order.
    static std::string roleContent(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                                   const std::string& zoneName);
    static std::string notifyUrl();

private:
    void onCallback(const sdk::KesoAnswer& answer);
    void stopListening() {
        listener_ = {};
        listening_ = true;
    }

    sdk::KesoChannel& sdk_;
    std::string serverName_;
    std::function<void()> loginFn_;
    std::function<void()> payFn_;
    Subscription listener_;
    bool logined_ = false;
    bool inited_ = false;
    bool loginPending_ = false;
    // Set once this adapter listened; an adapter replaced by a newer one never listens again.
    bool listening_ = false;
};

}  // namespace orl::game
