#include "frame/ChannelAdapters.h"

#include <array>

#include "foundation/tools/GameConst.h"
#include "sdkdate/BVSDK.h"
#include "sdkdate/KesoSdk.h"
#include "sdkdate/NomalSDK.h"
#include "sdkdate/QbSDK.h"

namespace orl::game {

namespace {
constexpr std::array<const char*, 8> kAggregatorChannels = {"0002", "0003", "0004", "0008",
                                                            "0009", "0010", "0011", "0013"};
}

bool isAggregatorChannel(const std::string& channel) {
    for (const char* c : kAggregatorChannels)
        if (channel == c) return true;
    return false;
}

ChannelAdapters::ChannelAdapters() = default;
ChannelAdapters::~ChannelAdapters() = default;

void ChannelAdapters::login(const std::string& channel, std::function<void()> done) {
    if (channel == GameConst::KESO) {
        // A new adapter at each login; it silences the one before.
        keso_ = std::make_unique<KesoSdk>(GameConst::serverName);
        keso_->login(std::move(done));
    } else if (isAggregatorChannel(channel)) {
        // One aggregator adapter for the whole run; a restart keeps it.
        if (!aggregator_) aggregator_ = std::make_unique<NomalSDK>();
        aggregator_->login(std::move(done));
    } else if (channel == GameConst::BROVA) {
        bv_ = std::make_unique<BVSDK>();
        bv_->login(std::move(done));
    } else if (QbSDK* store = GameConst::qbSDK.get()) {
        store->login(std::move(done));
    }
}

void ChannelAdapters::exit(const std::string& channel) {
    if (channel == GameConst::KESO && keso_)
        keso_->exitSDK();
    else if (isAggregatorChannel(channel) && aggregator_)
        aggregator_->exitSDK();
}

}  // namespace orl::game
