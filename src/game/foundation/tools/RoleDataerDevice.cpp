// The preferences over the device's key-value store and secret store.
#include "foundation/tools/RoleDataer.h"
#include "platform/io/Store.h"

namespace orl::game {

namespace {
class DeviceStore final : public PrefsBackend {
public:
    explicit DeviceStore(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}
    std::optional<std::string> get(const std::string& key) const override { return store_->get(key); }
    bool set(const std::string& key, const std::string& value) override { return store_->set(key, value); }
    bool erase(const std::string& key) override { return store_->erase(key); }

private:
    std::shared_ptr<KeyValueStore> store_;
};
}  // namespace

std::unique_ptr<RoleDataer> RoleDataer::openDevice(const std::filesystem::path& storage, const Calendar& calendar,
                                                   const std::function<void()>& done, bool fileSecrets) {
    auto store = std::make_shared<DeviceStore>(KeyValueStore::open(storage, kStoreName));
    std::shared_ptr<SecretStore> secrets =
        SecretStore::open(storage, kSecretService, fileSecrets ? SecretBackend::File : SecretBackend::Automatic);
    return std::make_unique<RoleDataer>(std::move(store), std::move(secrets), calendar, done);
}

}  // namespace orl::game
