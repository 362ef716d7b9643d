/*
 * Builds the comma-joined pay text from its coded parts and chooses the payment port, falling back
 * to kPayPort unless the setting is positive.
 */
#include "sdkdate/PayInfo.h"

#include <fmt/format.h>

#include "foundation/tools/GameRoot.h"
#include "platform/core/Text.h"

namespace orl::game::payinfo {

namespace {
constexpr int kServerDigits = 10000;
}

int payPort() {
    const int port = text::toInt(GameLaunch::current().setting("pay-port"));
    return port > 0 ? port : kPayPort;
}

std::string serverCode(int serverId) {
    // The second modulo keeps a negative id in range: -1 gives "A9999", and 123456 gives "A3456".
    const int last = ((serverId % kServerDigits) + kServerDigits) % kServerDigits;
    return fmt::format("A{:04d}", last);
}

std::string goodsCode(int yuan) {
    return yuan == kMonthCardYuan ? "MOON" : fmt::format("G{}", yuan * kDiamondsPerYuan);
}

std::string text(int serverId, const std::string& userId, const std::string& channel, int yuan) {
    // For 30 yuan the last two parts are 3000 and "G300".
    return fmt::format("{},{},{},{},{}", serverCode(serverId), userId, channel, yuan * kFenPerYuan, goodsCode(yuan));
}

}  // namespace orl::game::payinfo
