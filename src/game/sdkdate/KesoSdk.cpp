/*
 * Connects the game's login, payment and exit steps to the channel SDK's answers. Each request
 * stores the caller's function and starts an SDK call; onCallback later matches the answer's type
 * and status and runs the stored function. init and login share loginFn_, since a successful init
 * goes straight on to login. The logged-in user id ends up in GameConst::UID, which the caller's
 * next step can read.
 */
#include "sdkdate/KesoSdk.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "platform/host/Host.h"
#include "platform/sdk/KesoChannel.h"
#include "platform/sdk/Services.h"
#include "sdkdate/PayInfo.h"

namespace orl::game {

namespace {
constexpr int kDebugLog = 3;
constexpr int kPortrait = 1;
constexpr int kFloatingFace = 2;
constexpr const char* kDefaultDeveloperId = "20871";
constexpr const char* kDefaultGameId = "210573";
constexpr const char* kTestServerName = "Kesoyu测试服";
constexpr const char* kRoleDataType = "loginGameRole";
}  // namespace

KesoSdk::KesoSdk(std::string serverName) : sdk_(sdk::Services::keso()), serverName_(std::move(serverName)) {
    // Only the newest adapter hears the SDK, so one login answer runs one step.
    if (auto* old = GameConst::kesoSDK.get()) old->stopListening();
    // Comes after the old adapter has been silenced, because this replaces the link through which
    // it was found.
    GameConst::kesoSDK.set(*this);
}

KesoSdk::~KesoSdk() {
    // The destructor body runs before any member is destroyed, so life ends while the stored
    // functions and the subscription still exist.
    endLife();
}

std::string KesoSdk::notifyUrl() {
    return fmt::format("http://{}:{}", GameConst::gatewayHost, payinfo::payPort());
}

void KesoSdk::init(std::function<void()> fn) {
    loginFn_ = std::move(fn);
    const GameLaunch& launch = GameLaunch::current();
    sdk_.setLogLevel(kDebugLog);
    sdk_.setOrientation(kPortrait);
    sdk_.setLoginFace(kFloatingFace);
    sdk_.init(false, kDebugLog, launch.setting("keso-game-id", kDefaultGameId),
              launch.setting("keso-developer-id", kDefaultDeveloperId), 0, kTestServerName, true, false);
}

void KesoSdk::login(std::function<void()> fn) {
    // Cleared so that a LeftScreen answer during the new attempt does not bring up the floating
    // button.
    logined_ = false;
    loginFn_ = std::move(fn);
    loginPending_ = true;
    // Drops the previous credential, so an attempt that fails cannot leave an old user id behind.
    GameConst::UID.clear();
    // Repeated logins reuse one subscription; connecting again each time is avoided. stopListening
    // also sets this flag, which keeps a replaced adapter from subscribing anew.
    if (!listening_) {
        listening_ = true;
        listener_ = sdk_.answers().connect(whileAlive([this](const sdk::KesoAnswer& a) { onCallback(a); }));
    }
    sdk_.login(false, "", "");
}

void KesoSdk::pay(int yuan, std::function<void()> fn) {
    payFn_ = std::move(fn);
    // The SDK gets the price in yuan, while the pay info text carries it in fen: 30 here and 3000
    // there.
    sdk_.pay(true, yuan, 0, GameConst::userid, GameConst::username, "1",
             payinfo::text(GameConst::serverid, GameConst::userid, GameConst::nowQudao, yuan), notifyUrl(), "");
}

std::string KesoSdk::roleContent(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                                 const std::string& zoneName) {
    nlohmann::ordered_json content;
    content["roleId"] = roleId;
    content["roleName"] = roleName;
    content["roleLevel"] = roleLevel;
    content["zoneId"] = zoneId;
    content["zoneName"] = zoneName;
    // Compact output on one line. The replace handler substitutes invalid UTF-8, for instance in a
    // role name, where the default handler would throw.
    return content.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void KesoSdk::submitExtendData(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                               const std::string& zoneName) {
    sdk_.submitExtendData(kRoleDataType, roleContent(roleId, roleName, roleLevel, zoneId, zoneName));
}

void KesoSdk::exitSDK() {
    sdk_.exit();
}

void KesoSdk::onCallback(const sdk::KesoAnswer& answer) {
    using sdk::KesoAnswerType;
    using sdk::KesoStatus;
    switch (answer.type) {
        case KesoAnswerType::Init:
            if (answer.status != KesoStatus::Success) break;
            inited_ = true;
            sdk_.createFloatButton();
            // Passes a copy of loginFn_, so login can move it back into the same member.
            login(loginFn_);
            break;
        case KesoAnswerType::Login:
            if (answer.status == KesoStatus::Success) {
                logined_ = true;
                // One answer per login, as with the aggregator: a repeat leaves the
                // credential that the passport reply has set since.
                if (!loginPending_) break;
                // Cleared before loginFn_ runs, so a login started from inside that function keeps
                // its own pending mark.
                loginPending_ = false;
                GameConst::UID = sdk_.currentLoginId();
                if (loginFn_) loginFn_();
            } else if (answer.status == KesoStatus::LeftScreen && logined_) {
                sdk_.showFloatButton(kFloatX, kFloatY, true);
            }
            break;
        case KesoAnswerType::Pay:
            if (answer.status == KesoStatus::Success && payFn_) payFn_();
            break;
        case KesoAnswerType::Exit:
            if (answer.status != KesoStatus::Exit) break;
            // The SDK is released before the host is told to quit.
            sdk_.release();
            if (Host* host = GameLaunch::current().host) host->quit();
            break;
        default:
            break;
    }
}

}  // namespace orl::game
