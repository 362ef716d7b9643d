#include "platform/io/Store.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"

namespace orl {

namespace {

constexpr std::size_t kMaxStoreBytes = 16u << 20;
constexpr int kMaxDamagedCopies = 1000;

std::mutex registryMutex;
std::map<std::filesystem::path, std::weak_ptr<KeyValueStore>>& registry() {
    static std::map<std::filesystem::path, std::weak_ptr<KeyValueStore>> stores;
    return stores;
}

bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

// The store's pairs, or empty when the text is no object of texts. A value
// written by hand as a number or a flag is taken as its JSON text.
std::optional<std::map<std::string, std::string>> decode(const std::string& text, const std::string& source) {
    std::string error;
    auto json = parseJson(text, &error, source);
    if (!json || !json->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace

namespace store_detail {

std::filesystem::path setAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::filesystem::path aside = file.string() + fmt::format(".damaged-{}", n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) break;
        return aside;
    }
    return {};
}

}  // namespace store_detail

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& folder, const std::string& name) {
    if (!plainName(name)) throw std::invalid_argument(fmt::format("bad store name \"{}\"", name));
    // An empty folder would put the file wherever the process happens to stand.
    if (folder.empty()) throw std::invalid_argument(fmt::format("no folder given for store \"{}\"", name));
    const auto path = std::filesystem::absolute(folder / (name + ".json"));
    std::lock_guard lock(registryMutex);
    std::erase_if(registry(), [](const auto& entry) { return entry.second.expired(); });
    auto& slot = registry()[path];
    if (auto existing = slot.lock()) return existing;

    auto store = std::make_shared<KeyValueStore>();
    store->path_ = path;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::string why;
        auto text = files::read(path, kMaxStoreBytes, &why);
        auto values = text ? decode(*text, path.string()) : std::nullopt;
        if (values) {
            store->values_ = std::move(*values);
        } else {
            const auto aside = store_detail::setAside(path);
            log::warn("{}: damaged store set aside as {}; starting empty", path.string(),
                      aside.empty() ? std::string("(could not move it)") : aside.filename().string());
            if (aside.empty()) {
                // Never overwrite what could not be moved: keep this store in memory only.
                store->path_.clear();
            }
        }
    }
    slot = store;
    return store;
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string KeyValueStore::getOr(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return true;
    values_[key] = value;
    return save();
}

bool KeyValueStore::erase(const std::string& key) {
    if (values_.erase(key) == 0) return true;
    return save();
}

bool KeyValueStore::save() {
    if (path_.empty()) return false;
    Json json = Json::object();
    for (const auto& [key, value] : values_) json[key] = value;
    if (!files::ensureDir(path_.parent_path())) {
        log::warn("{}: cannot create the store's folder", path_.string());
        return false;
    }
    // Replace invalid UTF-8 rather than throw: a store must always save.
    return files::writeAtomic(path_, json.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orl
