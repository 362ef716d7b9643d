/*
 * Routes login, payment, role data and exit through the aggregator and turns its events back into
 * game steps. The first adapter claims the GameConst link, starts the SDK and follows the host's
 * activation, pause and exit. Requests store the caller's function, and onCallbackEvent runs it on
 * the matching success. sdk_ doubles as the active flag, so each public request checks it first.
 */
#include "sdkdate/NomalSDK.h"

#include <fmt/format.h>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "platform/host/Host.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/Services.h"
#include "sdkdate/PayInfo.h"

namespace orl::game {

namespace {
constexpr int kUnitPrice = 10;
constexpr const char* kLoginType = "Login";
constexpr const char* kChannelIdKey = "channelId";
}  // namespace

NomalSDK::NomalSDK() {
    // Must precede set: an existing link is left as it is, and this object keeps a null sdk_.
    if (GameConst::nomalSDK) return;
    GameConst::nomalSDK.set(*this);
    sdk_ = &sdk::Services::aggregator();
    sdk_->init();
    sdk_->onResume();
    listen(sdk_->answers(), [this](const sdk::AggregatorEvent& e) { onCallbackEvent(e); });
    if (Host* host = GameLaunch::current().host) {
        // These handlers use sdk_ without a check, since they are registered only after it is set
        // and nothing resets it.
        listen(host->exiting(), [this] { sdk_->onDesdroy(); });
        listen(host->deactivated(), [this] { sdk_->onPause(); });
        listen(host->activated(), [this] { sdk_->onResume(); });
    }
}

NomalSDK::~NomalSDK() {
    endLife();
}

std::string NomalSDK::itemName(int yuan, const std::string& channel) {
    if (yuan == payinfo::kMonthCardYuan) return "月卡";
    // For 30 yuan this channel gets "300钻石" and the others plain "钻石"; the month card is settled
    // before the channel matters.
    if (channel == GameConst::KASTMIR) return fmt::format("{}钻石", yuan * payinfo::kDiamondsPerYuan);
    return "钻石";
}

std::string NomalSDK::notifyUrl() {
    return fmt::format("http://{}:{}/", GameConst::gatewayHost, payinfo::payPort());
}

void NomalSDK::login(std::function<void()> fn) {
    if (!sdk_) return;
    loginFn_ = std::move(fn);
    // Set before the SDK call, so that even an answer given during the call would count as this
    // login's.
    loginPending_ = true;
    sdk_->onResume();
    sdk_->login(kLoginType);
    sdk_->getMetadata(kChannelIdKey);
}

void NomalSDK::pay(int yuan, std::function<void()> fn) {
    if (!sdk_) return;
    payFn_ = std::move(fn);
    // The count is in diamonds, not yuan: a pay of 30 passes a count of 300 with the unit price of
    // 10.
    sdk_->pay(kUnitPrice, itemName(yuan, GameConst::nowQudao), yuan * payinfo::kDiamondsPerYuan,
              payinfo::text(GameConst::serverid, GameConst::userid, GameConst::nowQudao, yuan), notifyUrl());
}

void NomalSDK::sendUserDate() {
    if (!sdk_) return;
    sdk_->submitRoleData(GameConst::userid, GameConst::username, "1", std::to_string(GameConst::serverid),
                         GameConst::serverName);
}

void NomalSDK::exitSDK() {
    if (sdk_) sdk_->exit();
}

void NomalSDK::onCallbackEvent(const sdk::AggregatorEvent& event) {
    using sdk::AggregatorAnswer;
    switch (event.type) {
        case AggregatorAnswer::InitSuccess:
        case AggregatorAnswer::InitFailure:
        case AggregatorAnswer::HttpResult:
            // Init success and failure are treated alike: neither is reported to the caller, and
            // the SDK is just resumed.
            sdk_->onResume();
            break;
        case AggregatorAnswer::LoginSuccess:
            sdk_->onResume();
            // One answer per login: a repeated one neither runs the next step again
            // nor takes back the credential that the passport reply has set since.
            if (!loginPending_) break;
            // Cleared before the stored function runs, so a login begun inside it stays pending.
            loginPending_ = false;
            GameConst::UID = event.data;
            if (loginFn_) loginFn_();
            break;
        case AggregatorAnswer::Logout:
            // A logout restarts the game from its root window, if there is one, instead of calling
            // loginFn_.
            if (auto* root = GameConst::mainwin.get()) root->reStart();
            break;
        case AggregatorAnswer::PaySuccess:
            if (payFn_) payFn_();
            break;
        case AggregatorAnswer::ExitFinished:
        case AggregatorAnswer::ExitNoDialog:
            // Order matters here: the SDK is shut down and released before the host quits.
            sdk_->onDesdroy();
            sdk_->release();
            if (Host* host = GameLaunch::current().host) host->quit();
            break;
        default:
            break;
    }
}

}  // namespace orl::game
