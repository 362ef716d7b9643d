#pragma once
// Preferences held in memory only: for a run that must leave no trace on the
// device, such as the headless tour and the tests.

#include <map>
#include <optional>
#include <string>

#include "foundation/tools/RoleDataer.h"

namespace orl::game {

class MemoryPrefs final : public PrefsBackend {
public:
    std::optional<std::string> get(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool set(const std::string& key, const std::string& value) override {
        values_[key] = value;
        return true;
    }
    bool erase(const std::string& key) override { return values_.erase(key) > 0; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace orl::game
