/*
 * Stores itself in GameConst and keeps one function, which pay replaces. Either success handler
 * runs it and leaves it stored.
 */
#include "sdkdate/QbSDK.h"

#include "foundation/tools/GameConst.h"

namespace orl::game {

QbSDK::QbSDK(std::function<void()> fn) : fn_(std::move(fn)) {
    GameConst::qbSDK.set(*this);
}

void QbSDK::pay(int, std::function<void()> fn) {
    fn_ = std::move(fn);
}

void QbSDK::submitUserInfo(int, int) {}

void QbSDK::onInitSuccess(const std::string&) {
    if (fn_) fn_();
}

void QbSDK::onSuccess(const std::string&) {
    if (fn_) fn_();
}

}  // namespace orl::game
