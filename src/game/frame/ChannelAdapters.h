#pragma once
// The channel adapters that the game root logs in and exits through, by channel
// code: the aggregator for most channels, channel 0001's own SDK, and the stubs.

#include <functional>
#include <memory>
#include <string>

namespace orl::game {

class NomalSDK;
class KesoSdk;
class BVSDK;
class QbSDK;
struct MainServices;

class ChannelAdapters {
public:
    ChannelAdapters();
    ~ChannelAdapters();

    // The title's channel step: makes the aggregator adapter (once a run) or the
    // store adapter (each start-up run), then calls next, at once or, on the store
    // channels, when their adapter has initialised (it never does in this build).
    void prepare(const std::string& channel, std::function<void()> next);
    // Calls done once the channel has set the credential (the stubs never do).
    void login(const std::string& channel, std::function<void()> done);
    void exit(const std::string& channel);

    // Hands the root's channel step, login and exit flow to the adapters, which
    // then live as long as the services do.
    static void attach(const std::shared_ptr<ChannelAdapters>& adapters, MainServices& services);

private:
    std::unique_ptr<NomalSDK> aggregator_;
    std::unique_ptr<KesoSdk> keso_;
    std::unique_ptr<BVSDK> bv_;
    std::unique_ptr<QbSDK> store_;
};

// True for the channels that the aggregator serves.
bool isAggregatorChannel(const std::string& channel);
// True for the channels whose store adapter holds back the connection.
bool isStoreChannel(const std::string& channel);

}  // namespace orl::game
