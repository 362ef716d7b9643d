#pragma once
// The server's settings that do not come as flags: the request-signing key,
// from ORLENDIA_SIGNING_KEY or the "signing-key" line of the settings file.

#include <filesystem>
#include <optional>
#include <string>

namespace orl::server {

// The settings file: $ORLENDIA_SETTINGS, else the user's config folder.
std::filesystem::path settingsPath();
// A "name = value" line of the settings file.
std::optional<std::string> settingValue(const std::string& name);
// Empty when neither the environment nor the settings file has a key.
std::string signingKey();

}  // namespace orl::server
