#pragma once
// The local stand-in for the SDK aggregator that fronts login and payment of many
// app-store channels. It answers each call on a later step, as the native SDK
// would; tests choose the answers. A payment takes no money: it notifies the
// payment address by HTTP and reports success once the notice was taken.

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

namespace orl::sdk {

enum class AggregatorAnswer {
    InitSuccess,
    InitFailure,
    LoginSuccess,
    LoginFailure,
    HttpResult,
    Logout,
    PaySuccess,
    PayFailure,
    PayOrder,
    ExitFinished,
    ExitNoDialog,
    ExitCancelled,
    Metadata,
};

struct AggregatorEvent {
    AggregatorAnswer type;
    std::string data;  // the channel user id of a login, the pay info of a payment
};

// What the stand-in answers; tests change it.
struct AggregatorScript {
    bool loginSucceeds = true;
    bool exitHasDialog = true;
    bool exitConfirmed = true;
};

class Aggregator : public Owner {
public:
    // userId: the channel user id that a login success reports.
    explicit Aggregator(std::string userId);

    void init();
    void onResume();
    void onPause();
    void onDesdroy();
    void login(const std::string& type);
    void getMetadata(const std::string& key);
    void pay(int unitPrice, const std::string& itemName, int count, const std::string& payInfo,
             const std::string& notifyUrl);
    void submitRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                        const std::string& zoneId, const std::string& zoneName);
    void exit();
    void release();

    Signal<const AggregatorEvent&>& answers() { return answers_; }
    // Raises an answer on a later step, as the SDK does by itself (a logout).
    void raise(AggregatorEvent event);

    AggregatorScript script;
    const std::string& userId() const { return userId_; }
    // Every call, one line each ("pay|10|钻石|60|…"), for tests.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void record(std::string line);

    std::string userId_;
    Signal<const AggregatorEvent&> answers_;
    std::vector<std::string> calls_;
    bool released_ = false;
};

}  // namespace orl::sdk
