/*
 * Each call is noted as one text line in calls_, and the outcomes set in script decide how init,
 * login and exit answer. Those answers go through raise, which posts them to the loop, so a caller
 * gets its return before any listener runs. A payment instead answers when its HTTP request ends.
 * After release no listener hears anything until init is called again.
 */
#include "platform/sdk/KesoChannel.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Net.h"
#include "platform/sdk/PayNotice.h"

namespace orl::sdk {

KesoChannel::KesoChannel(std::string userId) : userId_(std::move(userId)) {}

// The answer is moved into the posted task, which whileAlive ties to this object's lifetime.
void KesoChannel::raise(KesoAnswer answer) {
    Loop::current().post(whileAlive([this, answer = std::move(answer)] {
        if (answer.type == KesoAnswerType::Login && answer.status == KesoStatus::Success) loginId_ = answer.data;
        // Checked on delivery, not on posting, so an answer already queued when release is called
        // stays silent too.
        if (!released_) answers_.emit(answer);
    }));
}

void KesoChannel::setLogLevel(int level) {
    record(fmt::format("loglevel|{}", level));
}

void KesoChannel::setOrientation(int orientation) {
    record(fmt::format("orientation|{}", orientation));
}

void KesoChannel::setLoginFace(int face) {
    record(fmt::format("loginface|{}", face));
}

void KesoChannel::init(bool flag1, int logLevel, const std::string& gameId, const std::string& developerId,
                       int serverId, const std::string& serverName, bool flag2, bool flag3) {
    // Makes the object usable again after an earlier release.
    released_ = false;
    record(fmt::format("init|{}|{}|{}|{}|{}|{}|{}|{}", flag1, logLevel, gameId, developerId, serverId, serverName,
                       flag2, flag3));
    raise({KesoAnswerType::Init, script.initSucceeds ? KesoStatus::Success : KesoStatus::Failure, {}});
}

void KesoChannel::login(bool gameAccounts, const std::string& text, const std::string& extra) {
    record(fmt::format("login|{}|{}|{}", gameAccounts, text, extra));
    // The script is read now, not on delivery. A refused login answers LeftScreen with no data, so
    // loginId_ keeps its earlier value.
    if (script.loginSucceeds)
        raise({KesoAnswerType::Login, KesoStatus::Success, userId_});
    else
        raise({KesoAnswerType::Login, KesoStatus::LeftScreen, {}});
}

void KesoChannel::createFloatButton() {
    record("float|create");
}

void KesoChannel::showFloatButton(double x, double y, bool visible) {
    record(fmt::format("float|show|{}|{}|{}", x, y, visible));
    floatShown_ = visible;
}

void KesoChannel::pay(bool flag, int price, int zero, const std::string& userId, const std::string& teamName,
                      const std::string& one, const std::string& payInfo, const std::string& notifyUrl,
                      const std::string& empty) {
    record(fmt::format("pay|{}|{}|{}|{}|{}|{}|{}|{}|{}", flag, price, zero, userId, teamName, one, payInfo, notifyUrl,
                       empty));
    // The callback holds its own copy of payInfo, since the caller's string may be gone by the
    // time the reply arrives.
    httpRequest(
        payNotice(notifyUrl, payInfo), whileAlive([this, payInfo](const HttpResponse& answer) {
            if (released_) return;
            if (!answer.ok()) log::warn("channel 0001 stand-in: payment notice failed: {}", answer.error);
            answers_.emit({KesoAnswerType::Pay, answer.ok() ? KesoStatus::Success : KesoStatus::Failure, payInfo});
        }));
}

void KesoChannel::submitExtendData(const std::string& type, const std::string& content) {
    record(fmt::format("extend|{}|{}", type, content));
}

void KesoChannel::exit() {
    record("exit");
    raise({KesoAnswerType::Exit, script.exitConfirmed ? KesoStatus::Exit : KesoStatus::Continue, {}});
}

void KesoChannel::release() {
    record("release");
    released_ = true;
}

}  // namespace orl::sdk
