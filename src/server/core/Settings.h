#pragma once
// The server's settings that do not come as flags: the request-signing key,
// from ORLENDIA_SIGNING_KEY or the "signing-key" line of the settings file.

#include <filesystem>
#include <optional>
#include <string>

#include "server/core/ConnectionLimits.h"

namespace orl::server {

// The settings file: $ORLENDIA_SETTINGS, else the user's config folder.
std::filesystem::path settingsPath();
// A "name = value" line of the settings file.
std::optional<std::string> settingValue(const std::string& name);
// Empty when neither the environment nor the settings file has a key.
std::string signingKey();
// The game port's limits: the defaults, each replaced by its line of the settings
// file when that holds a positive whole number (max-connections, request-timeout,
// idle-timeout and session-idle-timeout in seconds, reply-backlog-kib).
ConnectionLimits connectionLimits();

}  // namespace orl::server
