/*
 * Looks settings up in the environment and in a file of "name = value" lines. The file is found
 * and read again for each value asked for, so nothing is cached between calls. Text that cannot be
 * used as a limit leaves the default in place without a message.
 */
#include "server/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <type_traits>

namespace orl::server {

namespace {
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
}  // namespace

std::filesystem::path settingsPath() {
    // A variable that is set but empty counts as unset here and below. With none of the three, the
    // path is empty and settingValue() finds nothing.
    if (const char* p = std::getenv("ORLENDIA_SETTINGS"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::filesystem::path(x) / "orlendia/settings.ini";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config/orlendia/settings.ini";
    return {};
}

std::optional<std::string> settingValue(const std::string& name) {
    const auto path = settingsPath();
    if (path.empty()) return std::nullopt;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Split at the first '=', so "a = b=c" gives "b=c" for a. The first line with the name
        // wins, and a '#' after a value is part of it.
        const auto eq = line.find('=');
        if (eq == std::string::npos || trim(line).starts_with('#')) continue;
        if (trim(line.substr(0, eq)) == name) return trim(line.substr(eq + 1));
    }
    return std::nullopt;
}

ConnectionLimits connectionLimits() {
    ConnectionLimits limits;
    auto read = [](const char* name, auto& into, auto unit) {
        const auto text = settingValue(name);
        // Nine digits at most keep the number within an int and std::stoll from throwing. Signs
        // and units such as "10s" fail the digit check, and 0 keeps the default. A
        // reply-backlog-kib of 256 becomes 256 * 1024 = 262144 bytes.
        if (!text || text->empty() || text->size() > 9) return;
        for (char c : *text)
            if (c < '0' || c > '9') return;
        const long long n = std::stoll(*text);
        if (n > 0) into = static_cast<std::remove_reference_t<decltype(into)>>(n * unit);
    };
    read("max-connections", limits.maxConnections, 1);
    read("reply-backlog-kib", limits.replyBacklogBytes, 1024);
    int requestSeconds = 0, idleSeconds = 0, sessionIdleSeconds = 0;
    read("request-timeout", requestSeconds, 1);
    read("idle-timeout", idleSeconds, 1);
    read("session-idle-timeout", sessionIdleSeconds, 1);
    if (requestSeconds > 0) limits.requestTimeout = std::chrono::seconds(requestSeconds);
    if (idleSeconds > 0) limits.idleTimeout = std::chrono::seconds(idleSeconds);
    if (sessionIdleSeconds > 0) limits.sessionIdleTimeout = std::chrono::seconds(sessionIdleSeconds);
    return limits;
}

std::string signingKey() {
    if (const char* k = std::getenv("ORLENDIA_SIGNING_KEY"); k && *k) return k;
    return settingValue("signing-key").value_or("");
}

}  // namespace orl::server
