#pragma once
// The preferences the client keeps on the device between runs: the tutorial step,
// the sound flag, the partner templates owned per tier, the own-channel login,
// the recent servers, a pending recharge claim and the day the announcement was
// last shown. The login password lives only in the secret store.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Lifetime.h"

namespace orl {
class SecretStore;
}

namespace orl::game {

// The named key-value store under the preferences (the device store, or a fake).
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool erase(const std::string& key) = 0;
};

class RoleDataer : public Owner {
public:
    static constexpr const char* kStoreName = "kavo_qdr_guide";
    static constexpr const char* kSecretService = "orlendia";
    static constexpr int kGuideOver = 100;

    // Opens the preferences, applies the first-run values and calls done before returning.
    RoleDataer(std::shared_ptr<PrefsBackend> store, std::shared_ptr<SecretStore> secrets, const Calendar& calendar,
               const std::function<void()>& done);
    ~RoleDataer() override;
    // The device's store and secret store under the app's writable storage.
    static std::unique_ptr<RoleDataer> openDevice(const std::filesystem::path& storage, const Calendar& calendar,
                                                  const std::function<void()>& done, bool fileSecrets = false);

    int getGuideStep() const;
    // One step on, except that 32 goes on to 34.
    void setGuideStep();
    void reSetGuideStep(int step);
    bool isSoundOpen() const;
    void setSoundOpen();
    void addPartner(int templateId);
    std::string getColorString(int colour) const;
    std::string getloginid() const;
    void setloginid(const std::string& name);
    std::string getloginPassword();
    void setloginPassword(const std::string& password);
    std::string getLastServerid() const;
    std::string getServerid() const;
    void addServerid(const std::string& id);
    bool getNeedResend() const;
    void setNeedResend(bool pending);
    void setChonzhiString(const std::string& claim);
    int getLastGonggaoday();
    void setLastGonggaoday();

    // Today's day of the month by the device clock (1 to 31).
    int today() const;

private:
    std::string text(const std::string& key) const;
    int number(const std::string& key) const;
    bool flag(const std::string& key) const;
    void put(const std::string& key, const std::string& value);
    void moveClearPassword();

    std::shared_ptr<PrefsBackend> store_;
    std::shared_ptr<SecretStore> secrets_;
    const Calendar& calendar_;
};

}  // namespace orl::game
