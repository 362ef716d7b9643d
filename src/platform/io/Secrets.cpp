#include <gio/gio.h>
#include <libsecret/secret.h>

#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"

namespace orl {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kMaxSecretsFile = 1u << 20;
constexpr int kBusTimeoutMs = 500;
constexpr const char* kSecretService = "org.freedesktop.secrets";

// A file of secrets sealed with AES-256-GCM under a random key in a file beside
// it; both are readable only by the user. This keeps the secrets from casual
// reading and from other users, not from the user's own programs.
class FileSecretStore final : public SecretStore {
public:
    FileSecretStore(const fs::path& storage, const std::string& service)
        : keyPath_(storage / "secret.key"), dataPath_(storage / fmt::format("secrets-{}.sealed", service)) {
        files::ensureDir(storage);
        loadKey();
        loadSecrets();
    }

    std::optional<std::string> get(const std::string& key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool set(const std::string& key, const std::string& value) override {
        values_[key] = value;
        return save();
    }
    bool erase(const std::string& key) override {
        if (values_.erase(key) == 0) return true;
        return save();
    }
    const char* kind() const override { return "file"; }

private:
    void loadKey() {
        std::error_code ec;
        if (fs::exists(keyPath_, ec)) {
            auto text = files::read(keyPath_, kKeyBytes + 1);
            if (text && text->size() == kKeyBytes) {
                key_.assign(text->begin(), text->end());
                return;
            }
            const auto aside = store_detail::setAside(keyPath_);
            log::warn("{}: damaged key set aside as {}", keyPath_.string(), aside.filename().string());
        }
        key_ = digest::randomBytes(kKeyBytes);
        const std::string bytes(key_.begin(), key_.end());
        if (!files::writeAtomic(keyPath_, bytes, files::kPrivateFile)) key_.clear();
        // Secrets sealed under a key that is gone cannot be opened: set them aside below.
    }

    void loadSecrets() {
        std::error_code ec;
        if (!fs::exists(dataPath_, ec)) return;
        auto text = files::read(dataPath_, kMaxSecretsFile);
        std::optional<std::string> plain;
        if (text && !key_.empty()) plain = digest::open(key_, std::vector<std::uint8_t>(text->begin(), text->end()));
        std::optional<Json> json;
        if (plain) json = parseJson(*plain, nullptr, dataPath_.string());
        if (json && json->is_object()) {
            for (const auto& [k, v] : json->items())
                if (v.is_string()) values_[k] = v.get<std::string>();
            return;
        }
        const auto aside = store_detail::setAside(dataPath_);
        log::warn("{}: secrets cannot be opened with the key (set aside as {}); starting empty", dataPath_.string(),
                  aside.filename().string());
        if (aside.empty()) dataPath_.clear();  // never overwrite what could not be moved
    }

    bool save() {
        if (key_.empty() || dataPath_.empty()) return false;
        Json json = Json::object();
        for (const auto& [k, v] : values_) json[k] = v;
        const auto sealed = digest::seal(key_, json.dump(-1, ' ', false, Json::error_handler_t::replace));
        return files::writeAtomic(dataPath_, std::string(sealed.begin(), sealed.end()), files::kPrivateFile);
    }

    fs::path keyPath_, dataPath_;
    std::vector<std::uint8_t> key_;
    std::map<std::string, std::string> values_;
};

const SecretSchema* schema() {
    static const SecretSchema s = {
        "org.orlendia.Secret",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

void logGError(const char* what, GError* error) {
    if (!error) return;
    log::warn("keyring: {}: {}", what, error->message);
    g_error_free(error);
}

// The desktop keyring through the Secret Service.
class KeyringSecretStore final : public SecretStore {
public:
    explicit KeyringSecretStore(std::string service) : service_(std::move(service)) {}

    std::optional<std::string> get(const std::string& key) override {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", service_.c_str(), "key",
                                                   key.c_str(), nullptr);
        logGError("lookup", error);
        if (!found) return std::nullopt;
        std::string value(found);
        secret_password_free(found);
        return value;
    }
    bool set(const std::string& key, const std::string& value) override {
        GError* error = nullptr;
        const std::string label = fmt::format("Orlendia {} {}", service_, key);
        const bool ok =
            secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                       &error, "service", service_.c_str(), "key", key.c_str(), nullptr);
        logGError("store", error);
        return ok;
    }
    bool erase(const std::string& key) override {
        GError* error = nullptr;
        secret_password_clear_sync(schema(), nullptr, &error, "service", service_.c_str(), "key", key.c_str(), nullptr);
        const bool ok = error == nullptr;
        logGError("clear", error);
        return ok;
    }
    const char* kind() const override { return "keyring"; }

private:
    std::string service_;
};

bool busCall(GDBusConnection* bus, const char* method, GVariant* args, GVariant** reply) {
    GError* error = nullptr;
    *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         method, args, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kBusTimeoutMs, nullptr,
                                         &error);
    if (error) g_error_free(error);
    return *reply != nullptr;
}

// True when a Secret Service runs or can be started on the session bus. Asks
// nothing when there is no session bus, so it never waits on an absent D-Bus.
bool keyringAnswers() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    const bool socketThere = runtime && *runtime && fs::exists(fs::path(runtime) / "bus", ec);
    if ((!address || !*address) && !socketThere) return false;

    GError* error = nullptr;
    gchar* busAddress = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!busAddress) {
        if (error) g_error_free(error);
        return false;
    }
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        busAddress,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_free(busAddress);
    if (!bus) {
        if (error) g_error_free(error);
        return false;
    }
    bool found = false;
    GVariant* reply = nullptr;
    if (busCall(bus, "NameHasOwner", g_variant_new("(s)", kSecretService), &reply)) {
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        found = owned;
        g_variant_unref(reply);
    }
    if (!found && busCall(bus, "ListActivatableNames", nullptr, &reply)) {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        while (!found && g_variant_iter_next(names, "&s", &name)) found = g_strcmp0(name, kSecretService) == 0;
        g_variant_iter_free(names);
        g_variant_unref(reply);
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return found;
}

bool plainService(const std::string& service) {
    return !service.empty() && service.find('/') == std::string::npos && service != "." && service != "..";
}

}  // namespace

std::unique_ptr<SecretStore> SecretStore::open(const std::filesystem::path& storage, const std::string& service,
                                               SecretBackend backend) {
    if (!plainService(service)) throw std::invalid_argument(fmt::format("bad secret service name \"{}\"", service));
    if (backend == SecretBackend::Automatic) {
        const char* chosen = std::getenv("ORLENDIA_SECRET_STORE");
        const std::string choice = chosen ? chosen : "";
        if (choice == "file")
            backend = SecretBackend::File;
        else if (choice == "keyring")
            backend = SecretBackend::Keyring;
        else
            backend = keyringAnswers() ? SecretBackend::Keyring : SecretBackend::File;
    }
    if (backend == SecretBackend::Keyring) return std::make_unique<KeyringSecretStore>(service);
    if (storage.empty())
        throw std::invalid_argument(fmt::format("no storage folder given for secrets \"{}\"", service));
    return std::make_unique<FileSecretStore>(storage, service);
}

}  // namespace orl
