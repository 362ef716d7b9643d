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
    // Opens (or starts) the store "name" under folder.
    static std::shared_ptr<KeyValueStore> open(const std::filesystem::path& folder, const std::string& name);

    std::optional<std::string> get(const std::string& key) const;
    std::string getOr(const std::string& key, const std::string& fallback) const;
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    // Saves at once; false when the write failed (the value is kept in memory).
    bool set(const std::string& key, const std::string& value);
    bool erase(const std::string& key);
    const std::map<std::string, std::string>& all() const { return values_; }

private:
    std::filesystem::path path_;
    std::map<std::string, std::string> values_;
    bool save();
};

// Secrets: the desktop keyring when there is one, else a file encrypted with a
// key kept beside it, both readable only by the user.
class SecretStore {
public:
    static std::unique_ptr<SecretStore> open(const std::filesystem::path& storage, const std::string& service);
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool erase(const std::string& key) = 0;
};

}  // namespace orl
