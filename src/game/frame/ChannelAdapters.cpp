/*
 * Routes the start-up step, login and exit of a channel to the adapter that serves its code.
 * prepare() comes before login() on aggregator and store channels, because it creates the adapter
 * that login() then uses; the other two are created at login.
 */
#include "frame/ChannelAdapters.h"

#include <array>

#include "foundation/tools/GameConst.h"
#include "frame/Main.h"
#include "sdkdate/BVSDK.h"
#include "sdkdate/KesoSdk.h"
#include "sdkdate/NomalSDK.h"
#include "sdkdate/QbSDK.h"

namespace orl::game {

namespace {
// Codes are compared as whole strings, leading zeros included, so "2" does not match "0002".
constexpr std::array<const char*, 8> kAggregatorChannels = {"0002", "0003", "0004", "0008",
                                                            "0009", "0010", "0011", "0013"};
}

bool isAggregatorChannel(const std::string& channel) {
    for (const char* c : kAggregatorChannels)
        if (channel == c) return true;
    return false;
}

bool isStoreChannel(const std::string& c) {
    return c == GameConst::QB || c == GameConst::K7 || c == GameConst::ZR;
}

ChannelAdapters::ChannelAdapters() = default;
ChannelAdapters::~ChannelAdapters() = default;

void ChannelAdapters::prepare(const std::string& channel, std::function<void()> next) {
    if (isAggregatorChannel(channel)) {
        // One aggregator adapter for the whole run; a restart keeps it.
        if (!aggregator_) aggregator_ = std::make_unique<NomalSDK>();
        next();
    } else if (isStoreChannel(channel)) {
        // Replaces any earlier store adapter and hands it next, so the caller goes on when the
        // adapter says so, not on return.
        store_ = std::make_unique<QbSDK>(std::move(next));
    } else {
        next();
    }
}

// Without a prior prepare(), an aggregator or store channel has no adapter and done is dropped
// uncalled.
void ChannelAdapters::login(const std::string& channel, std::function<void()> done) {
    if (channel == GameConst::KESO) {
        // A new adapter at each login; it silences the one before.
        keso_ = std::make_unique<KesoSdk>(GameConst::serverName);
        keso_->login(std::move(done));
    } else if (isAggregatorChannel(channel)) {
        if (aggregator_) aggregator_->login(std::move(done));
    } else if (channel == GameConst::BROVA) {
        bv_ = std::make_unique<BVSDK>();
        bv_->login(std::move(done));
    } else if (store_) {
        store_->login(std::move(done));
    }
}

// Each lambda holds its own shared pointer, so replacing one of the three leaves the adapters
// alive for the others.
void ChannelAdapters::attach(const std::shared_ptr<ChannelAdapters>& adapters, MainServices& services) {
    services.channelStep = [adapters](const std::string& channel, std::function<void()> next) {
        adapters->prepare(channel, std::move(next));
    };
    services.channelLogin = [adapters](const std::string& channel, std::function<void()> done) {
        adapters->login(channel, std::move(done));
    };
    services.exitFlow = [adapters](const std::string& channel) { adapters->exit(channel); };
}

// Does nothing for channels outside these two groups, or before their adapter exists.
void ChannelAdapters::exit(const std::string& channel) {
    if (channel == GameConst::KESO && keso_)
        keso_->exitSDK();
    else if (isAggregatorChannel(channel) && aggregator_)
        aggregator_->exitSDK();
}

}  // namespace orl::game
