#include "platform/sdk/Aggregator.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Net.h"
#include "platform/sdk/PayNotice.h"

namespace orl::sdk {

Aggregator::Aggregator(std::string userId) : userId_(std::move(userId)) {}

void Aggregator::record(std::string line) {
    calls_.push_back(std::move(line));
}

void Aggregator::raise(AggregatorEvent event) {
    Loop::current().post(whileAlive([this, event = std::move(event)] {
        if (!released_) answers_.emit(event);
    }));
}

void Aggregator::init() {
    released_ = false;
    record("init");
    raise({AggregatorAnswer::InitSuccess, {}});
}

void Aggregator::onResume() {
    record("resume");
}

void Aggregator::onPause() {
    record("pause");
}

void Aggregator::onDesdroy() {
    record("destroy");
}

void Aggregator::login(const std::string& type) {
    record("login|" + type);
    raise(script.loginSucceeds ? AggregatorEvent{AggregatorAnswer::LoginSuccess, userId_}
                               : AggregatorEvent{AggregatorAnswer::LoginFailure, {}});
}

void Aggregator::getMetadata(const std::string& key) {
    record("metadata|" + key);
    raise({AggregatorAnswer::Metadata, "local"});
}

void Aggregator::pay(int unitPrice, const std::string& itemName, int count, const std::string& payInfo,
                     const std::string& notifyUrl) {
    record(fmt::format("pay|{}|{}|{}|{}|{}", unitPrice, itemName, count, payInfo, notifyUrl));
    // The notice is what a real payment would send the game server; no money moves.
    httpRequest(payNotice(notifyUrl, payInfo), whileAlive([this, payInfo](const HttpResponse& answer) {
                    if (released_) return;
                    if (!answer.ok()) log::warn("aggregator stand-in: payment notice failed: {}", answer.error);
                    answers_.emit({answer.ok() ? AggregatorAnswer::PaySuccess : AggregatorAnswer::PayFailure, payInfo});
                }));
}

void Aggregator::submitRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                                const std::string& zoneId, const std::string& zoneName) {
    record(fmt::format("role|{}|{}|{}|{}|{}", roleId, roleName, roleLevel, zoneId, zoneName));
}

void Aggregator::exit() {
    record("exit");
    if (!script.exitHasDialog)
        raise({AggregatorAnswer::ExitNoDialog, {}});
    else
        raise({script.exitConfirmed ? AggregatorAnswer::ExitFinished : AggregatorAnswer::ExitCancelled, {}});
}

void Aggregator::release() {
    record("release");
    released_ = true;
}

}  // namespace orl::sdk
