#pragma once
// The launcher's settings: each has a long flag and a key of the same name in the
// settings file ($ORLENDIA_SETTINGS, else settings.ini in the user's config folder).
// Flags win over the file. Keys in a [section] belong to other programs and are
// left alone; an unknown key at the top, a bad value or a bad flag is an error.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orl::shell {

struct LauncherSettings {
    std::filesystem::path storage;    // the app's writable storage
    std::filesystem::path installed;  // holds the installed "assets" folder
    std::string gateway = "127.0.0.1:6389";
    std::string updateHost = "127.0.0.1:8080";
    std::string channel;
    // Every setting by its long name, handed on to the game module.
    std::map<std::string, std::string> all;
};

// Reads flags and the settings file. Empty when the launcher should go on;
// otherwise the exit code, with the text to print in message (help, or one
// line naming what is wrong).
std::optional<int> parseSettings(int argc, const char* const* argv, LauncherSettings& out, std::string& message);

// host:port with a port from 1 to 65535.
bool isHostPort(const std::string& text);
// The settings file used when no flag names one.
std::filesystem::path defaultSettingsFile();

}  // namespace orl::shell
