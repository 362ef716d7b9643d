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

class ChannelAdapters {
public:
    ChannelAdapters();
    ~ChannelAdapters();

    // Calls done once the channel has set the credential (the stubs never do).
    void login(const std::string& channel, std::function<void()> done);
    void exit(const std::string& channel);

private:
    std::unique_ptr<NomalSDK> aggregator_;
    std::unique_ptr<KesoSdk> keso_;
    std::unique_ptr<BVSDK> bv_;
};

// True for the channels that the aggregator serves.
bool isAggregatorChannel(const std::string& channel);

}  // namespace orl::game
