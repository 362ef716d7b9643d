/*
 * Takes the signing key from the environment if set there, else from the first matching line of
 * one settings file; empty variables count as unset.
 */
#include "protocol/DataLogic/SigningKey.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Text.h"

namespace orl::game {

namespace {
std::filesystem::path settingsFile() {
    // The first path that can be formed is final: if that file does not open, no other is tried.
    if (const char* p = std::getenv("ORLENDIA_SETTINGS"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::filesystem::path(x) / "orlendia/settings.ini";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config/orlendia/settings.ini";
    return {};
}
}  // namespace

std::string loadSigningKey() {
    if (const char* k = std::getenv("ORLENDIA_SIGNING_KEY"); k && *k) return k;
    const auto path = settingsFile();
    if (path.empty()) return {};
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos || text::startsWith(text::trim(line), "#")) continue;
        // The cut is at the first '=', so a value may hold more of them.
        if (text::trim(line.substr(0, eq)) == "signing-key") return text::trim(line.substr(eq + 1));
    }
    return {};
}

}  // namespace orl::game
