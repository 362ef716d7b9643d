#pragma once
// The aggregator channel adapter: login, payment, role data and the exit flow of
// the channels that go through the SDK aggregator. One per run: a later one made
// after a restart stays inert and the first keeps its SDK.

#include <functional>
#include <string>

#include "foundation/tools/ServiceLinks.h"
#include "platform/core/Lifetime.h"

namespace orl::sdk {
class Aggregator;
struct AggregatorEvent;
}  // namespace orl::sdk

namespace orl::game {

class NomalSDK : public Owner, public NomalSdkLink {
public:
    NomalSDK();
    ~NomalSDK() override;

    void login(std::function<void()> fn);
    void pay(int yuan, std::function<void()> fn) override;
    void sendUserDate() override;
    void exitSDK();

    // False for a later adapter, which does nothing.
    bool active() const { return sdk_ != nullptr; }
    // What the pay of p yuan hands the SDK: item name and count.
    static std::string itemName(int yuan, const std::string& channel);
    // The payment endpoint: plain HTTP to the gateway's host.
    static std::string notifyUrl();

private:
    void onCallbackEvent(const sdk::AggregatorEvent& event);

    sdk::Aggregator* sdk_ = nullptr;
    std::function<void()> loginFn_;
    std::function<void()> payFn_;
    bool loginPending_ = false;
};

}  // namespace orl::game
