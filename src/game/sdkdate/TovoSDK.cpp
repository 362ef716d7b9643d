/*
 * Publishes a handle in GameConst, stores the function given to pay, and formats order ids.
 */
#include "sdkdate/TovoSDK.h"

#include <fmt/format.h>

#include "foundation/tools/GameConst.h"

namespace orl::game {

TovoSDK::TovoSDK() {
    GameConst::tovoSDK = handle<TovoSDK>();
}

void TovoSDK::pay(int, const std::string&, std::function<void()> fn) {
    fn_ = std::move(fn);
}

std::string TovoSDK::getOderid(int amount, int dayOfMonth) {
    // Numbers are not padded: "Ann", 30, server 12, day 5 give "Ann&30&12&5".
    return fmt::format("{}&{}&{}&{}", GameConst::username, amount, GameConst::serverid, dayOfMonth);
}

}  // namespace orl::game
