#include "foundation/tools/RoleDataer.h"

#include <algorithm>
#include <ctime>

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Store.h"

namespace orl::game {

namespace {
constexpr const char* kGuide = "guide";
constexpr const char* kSound = "sound";
constexpr const char* kLoginId = "loginid";
constexpr const char* kPassword = "loginpassword";
constexpr const char* kServers = "serverid";
constexpr const char* kLastServer = "lastserverid";
constexpr const char* kNeedClaim = "needSendChongzhi";
constexpr const char* kClaim = "chongzhiStirng";
constexpr const char* kGonggaoDay = "gonggaoday";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
constexpr int kSkippedStep = 33;
constexpr std::size_t kRecentServers = 2;

// The tier keys, by tier number; flash gold has its own key.
constexpr const char* kTierKeys[] = {"", "bai", "lv", "lan", "zi", "jin"};
constexpr const char* kFlashGoldKey = "shanjin";
// A new store already holds the first purple partner.
constexpr const char* kFirstPurple = "401";
}  // namespace

RoleDataer::RoleDataer(std::shared_ptr<PrefsBackend> store, std::shared_ptr<SecretStore> secrets,
                       const Calendar& calendar, const std::function<void()>& done)
    : store_(std::move(store)), secrets_(std::move(secrets)), calendar_(calendar) {
    if (!store_->get(kGuide)) {
        put(kGuide, "0");
        put(kSound, kTrue);
        for (int tier = PartnerTier::kWhite; tier <= PartnerTier::kGold; ++tier) put(kTierKeys[tier], "");
        put(kTierKeys[PartnerTier::kPurple], kFirstPurple);
        put(kFlashGoldKey, "");
        put(kLoginId, "");
        if (secrets_) secrets_->set(kPassword, "");
        put(kServers, "");
        put(kLastServer, "");
        put(kNeedClaim, kFalse);
        put(kClaim, "");
        put(kGonggaoDay, std::to_string(today()));
    }
    if (!store_->get(kSound)) put(kSound, kTrue);
    moveClearPassword();
    if (done) done();
}

RoleDataer::~RoleDataer() {
    endLife();
}

std::string RoleDataer::text(const std::string& key) const {
    return store_->get(key).value_or("");
}
int RoleDataer::number(const std::string& key) const {
    return text::toInt(text(key));
}
bool RoleDataer::flag(const std::string& key) const {
    return text(key) == kTrue;
}

void RoleDataer::put(const std::string& key, const std::string& value) {
    if (!store_->set(key, value)) log::warn("preferences: could not save \"{}\"", key);
}

int RoleDataer::today() const {
    const std::time_t t = static_cast<std::time_t>(calendar_.epochSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_mday;
}

int RoleDataer::getGuideStep() const {
    return number(kGuide);
}

void RoleDataer::setGuideStep() {
    int next = getGuideStep() + 1;
    if (next == kSkippedStep) ++next;
    put(kGuide, std::to_string(next));
}

void RoleDataer::reSetGuideStep(int step) {
    put(kGuide, std::to_string(step));
}

bool RoleDataer::isSoundOpen() const {
    return flag(kSound);
}
void RoleDataer::setSoundOpen() {
    put(kSound, isSoundOpen() ? kFalse : kTrue);
}

void RoleDataer::addPartner(int templateId) {
    if (!PartnerTier::valid(templateId)) return;
    const char* key = PartnerTier::isFlashGold(templateId) ? kFlashGoldKey : kTierKeys[PartnerTier::of(templateId)];
    std::string list = text(key);
    const std::string id = std::to_string(templateId);
    if (!list.empty()) {
        for (const auto& owned : text::split(list, ","))
            if (owned == id) return;
    }
    put(key, list.empty() ? id : list + "," + id);
}

std::string RoleDataer::getColorString(int colour) const {
    switch (colour) {
        case GameColor::BAI:
            return text(kTierKeys[PartnerTier::kWhite]);
        case GameColor::LV:
            return text(kTierKeys[PartnerTier::kGreen]);
        case GameColor::LAN:
            return text(kTierKeys[PartnerTier::kBlue]);
        case GameColor::ZI:
            return text(kTierKeys[PartnerTier::kPurple]);
        case GameColor::JIN:
            return text(kTierKeys[PartnerTier::kGold]);
        case GameColor::SHANJIN:
            return text(kFlashGoldKey);
        default:
            return "";
    }
}

std::string RoleDataer::getloginid() const {
    return text(kLoginId);
}
void RoleDataer::setloginid(const std::string& name) {
    put(kLoginId, name);
}

void RoleDataer::moveClearPassword() {
    auto clear = store_->get(kPassword);
    if (!clear) return;
    if (secrets_ && secrets_->set(kPassword, *clear)) {
        store_->erase(kPassword);
    } else {
        log::warn("preferences: the secret store is not available; the old password stays where it was");
    }
}

std::string RoleDataer::getloginPassword() {
    moveClearPassword();
    if (!secrets_) return "";
    return secrets_->get(kPassword).value_or("");
}

void RoleDataer::setloginPassword(const std::string& password) {
    if (!secrets_ || !secrets_->set(kPassword, password)) log::warn("preferences: could not keep the login password");
}

std::string RoleDataer::getLastServerid() const {
    return text(kLastServer);
}
std::string RoleDataer::getServerid() const {
    return text(kServers);
}

void RoleDataer::addServerid(const std::string& id) {
    put(kLastServer, id);
    std::string history = text(kServers);
    if (history.empty()) {
        history = id;
    } else {
        auto ids = text::split(history, ",");
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            // The newest first, then the one before it.
            if (ids.size() > kRecentServers) ids = {ids[ids.size() - 1], ids[ids.size() - 2]};
        }
        history = text::join(ids, ",");
    }
    put(kServers, history);
}

bool RoleDataer::getNeedResend() const {
    return flag(kNeedClaim);
}
void RoleDataer::setNeedResend(bool pending) {
    put(kNeedClaim, pending ? kTrue : kFalse);
}
void RoleDataer::setChonzhiString(const std::string& claim) {
    put(kClaim, claim);
}

int RoleDataer::getLastGonggaoday() {
    if (text(kGonggaoDay).empty()) setLastGonggaoday();
    return number(kGonggaoDay);
}

void RoleDataer::setLastGonggaoday() {
    put(kGonggaoDay, std::to_string(today()));
}

}  // namespace orl::game
