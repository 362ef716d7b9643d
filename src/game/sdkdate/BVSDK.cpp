/*
 * Registers itself in GameConst and keeps a single function that login and pay both replace.
 * talkiResult runs it for an accepted message, setting the user id first on login.
 */
#include "sdkdate/BVSDK.h"

#include "foundation/tools/GameConst.h"

namespace orl::game {

BVSDK::BVSDK() {
    GameConst::bvsdk = handle<BVSDK>();
}

void BVSDK::pay(const std::string&, const std::string&, std::function<void()> fn) {
    fn_ = std::move(fn);
}

void BVSDK::talkiResult(const std::string& code, const std::string& level) {
    if (code == "login" && level.find(',') == std::string::npos) {
        GameConst::UID = level;
        if (fn_) fn_();
    } else if (code == "pay" && level.find("success") != std::string::npos) {
        if (fn_) fn_();
    }
}

}  // namespace orl::game
