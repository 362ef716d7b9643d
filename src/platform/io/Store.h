#pragma once
// Named key-value stores kept in app storage, saved on each change by write,
// sync and rename. A damaged store file is set aside, not overwritten.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orl {

class KeyValueStore {
public:
    // Opens (or starts) the store "name" under folder, as the file "name.json".
    // Opening the same store twice gives the same object, so no two copies
    // overwrite each other. A file that cannot be read as a store is renamed
    // "name.json.damaged-N" and the store starts empty. An empty folder or a
    // name that is not a plain file name throws std::invalid_argument.
    static std::shared_ptr<KeyValueStore> open(const std::filesystem::path& folder, const std::string& name);

    std::optional<std::string> get(const std::string& key) const;
    std::string getOr(const std::string& key, const std::string& fallback) const;
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    // Saves at once; false when the write failed (the value is kept in memory).
    bool set(const std::string& key, const std::string& value);
    bool erase(const std::string& key);
    const std::map<std::string, std::string>& all() const { return values_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::map<std::string, std::string> values_;
    bool save();
};

// Where secrets go. Automatic asks the environment variable
// ORLENDIA_SECRET_STORE ("keyring" or "file") and otherwise takes the desktop
// keyring when a Secret Service answers on the session bus, else the file.
enum class SecretBackend { Automatic, Keyring, File };

// Secrets: the desktop keyring when there is one, else a file encrypted with a
// key kept beside it, both readable only by the user.
class SecretStore {
public:
    // An empty storage folder for the file backend throws std::invalid_argument.
    static std::unique_ptr<SecretStore> open(const std::filesystem::path& storage, const std::string& service,
                                             SecretBackend backend = SecretBackend::Automatic);
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool erase(const std::string& key) = 0;
    // "keyring" or "file", for the log and the tests.
    virtual const char* kind() const = 0;
};

namespace store_detail {
// Moves a damaged file aside as "<file>.damaged-N" (the first free N); the new name, or empty.
std::filesystem::path setAside(const std::filesystem::path& file);
}  // namespace store_detail

}  // namespace orl
