/*
 * Turns the command line, the settings file and two environment variables into one
 * LauncherSettings. parseSettings declares the options to CLI11, refuses secrets given as flags,
 * parses, rejects unknown top-level keys, and only then resolves the folders and fills the map for
 * the game module. Early returns carry an exit code and a message; an empty result lets the
 * launcher go on.
 */
#include "shell/LauncherSettings.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>
#include <string_view>

#include "platform/io/Files.h"

namespace orl::shell {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxPort = 65535;
constexpr int kLastChannel = 13;

// The pattern is tested first, so std::stoi sees exactly four digits and cannot throw. "0013"
// gives 13 and passes, "0014" is too high, and "13" fails for its length.
bool isChannel(const std::string& code) {
    static const std::regex kFourDigits("[0-9]{4}");
    return std::regex_match(code, kFourDigits) && std::stoi(code) <= kLastChannel;
}

// The one line CLI11 gives, without its own prefix and the advice that follows.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool isHostPort(const std::string& text) {
    // An IPv6 address needs its brackets to keep its colons apart from the port's: "[::1]:80"
    // matches, "::1:80" does not. At most five digits reach std::stoi, so it cannot overflow;
    // 99999 converts and then fails the range test, as does 0.
    static const std::regex kHostPort("([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:]+\\]):([0-9]{1,5})");
    std::smatch m;
    if (!std::regex_match(text, m, kHostPort)) return false;
    const int port = std::stoi(m[2].str());
    return port >= 1 && port <= kMaxPort;
}

fs::path defaultSettingsFile() {
    if (const char* env = std::getenv("ORLENDIA_SETTINGS"); env && *env) return env;
    return files::Places::resolve({}).config / "settings.ini";
}

std::optional<int> parseSettings(int argc, const char* const* argv, LauncherSettings& out, std::string& message) {
    CLI::App app{"Orlendia: shows the logos, brings the game's files up to date and starts the game."};
    app.footer(
        fmt::format("Every option is also a key of the settings file, for example\n  update-host = "
                    "127.0.0.1:8080\nThe file is $ORLENDIA_SETTINGS, else {}.",
                    (files::Places::resolve({}).config / "settings.ini").string()));
    app.set_config("--settings", defaultSettingsFile().string(), "The settings file");
    // Unknown keys are gathered instead of dropped, so that the loop after the parse can tell a
    // section's key from a mistyped one.
    app.allow_config_extras(CLI::config_extras_mode::capture);

    std::string storage, installed, channel = ORL_CHANNEL;
    std::string payPort, defaultUid, veteranCredential, signingKey, analyticsKey, kesoDeveloper, kesoGame, userInfoUrl;
    // The hidden chat commands' words; an empty word turns its command off.
    std::string chatGrantWord = "quipmarv", chatVipWord;
    bool veteran = false;
    auto hostPort = CLI::Validator(
        [](const std::string& v) { return isHostPort(v) ? std::string() : "expected HOST:PORT, got '" + v + "'"; }, "");
    auto channelCode = CLI::Validator(
        [](const std::string& v) {
            return isChannel(v) ? std::string() : "expected a channel code from 0000 to 0013, got '" + v + "'";
        },
        "");

    app.add_option("--storage", storage, "The app's writable storage (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--installed", installed, "The folder that holds the installed assets (default: beside bin/)")
        ->type_name("DIR");
    // Gateway and update host are bound to out itself, so their defaults come from the struct, and
    // a parse that fails may already have changed them. The other fields of out are written only
    // once the checks have passed.
    app.add_option("--gateway", out.gateway, "The game server's gateway")
        ->check(hostPort)
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--update-host", out.updateHost, "The update host")
        ->check(hostPort)
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--channel", channel, "The channel code")
        ->check(channelCode)
        ->type_name("CODE")
        ->capture_default_str();
    // Kept as text although the check reads it as a number: empty then means not given.
    app.add_option("--pay-port", payPort, "The payment notices' port on the gateway's host (default 6386)")
        ->check(CLI::Range(1, kMaxPort));
    app.add_flag("--veteran", veteran, "Log in as the seeded veteran account");
    // Secrets are keys of the settings file or the environment only: a flag would
    // show in process lists.
    app.add_option("--default-uid", defaultUid, "The device credential used before a channel login")
        ->envname("ORLENDIA_DEFAULT_UID")
        ->group("");
    app.add_option("--veteran-credential", veteranCredential, "The seeded veteran account's device credential")
        ->envname("ORLENDIA_VETERAN_CREDENTIAL")
        ->group("");
    // This key has no environment variable, so with the flag refused below the settings file is
    // its one source. The empty group hides it from the help.
    app.add_option("--signing-key", signingKey, "The request-signing key")->group("");
    app.add_option("--analytics-key", analyticsKey, "The analytics application key, 32 hex digits");
    app.add_option("--keso-developer-id", kesoDeveloper, "Channel 0001: the developer id");
    app.add_option("--keso-game-id", kesoGame, "Channel 0001: the game id");
    app.add_option("--user-info-url", userInfoUrl, "Channel 0003: the user-info service");
    app.add_option("--chat-grant-word", chatGrantWord, "The chat command word that asks for a grant (empty: off)")
        ->capture_default_str();
    app.add_option("--chat-vip-word", chatVipWord,
                   "The three-letter chat command word that asks for a VIP level (empty: off)");

    // The file's keys are declared as options, so CLI11 would take these names as flags too; the
    // arguments are searched before it parses them. The prefix test also catches
    // "--signing-key=value", and the message repeats the name but not the value.
    for (int i = 1; i < argc; ++i) {
        for (const std::string_view secret : {"signing-key", "default-uid", "veteran-credential"}) {
            const std::string_view arg = argv[i];
            if (arg.starts_with("--") && arg.substr(2).starts_with(secret)) {
                message = fmt::format("orlendia: {0} is not taken as a flag; put {0} in the settings file", secret);
                return 2;
            }
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so its handler has to come first; behind the other
        // one, --help would end with code 2.
        message = app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        message = fmt::format("orlendia: {}", firstLine(e.what()));
        return 2;
    }
    // Keys of other programs live in sections ("server.port"); a bare unknown key is a mistake.
    for (const std::string& extra : app.remaining()) {
        std::string key = extra;
        while (!key.empty() && key.front() == '-') key.erase(0, 1);
        if (key.find('.') == std::string::npos) {
            message = fmt::format("orlendia: unknown setting '{}' (try --help)", key);
            return 2;
        }
    }

    const files::Places places =
        files::Places::resolve({}, storage.empty() ? std::nullopt : std::optional<fs::path>(fs::absolute(storage)));
    out.storage = places.storage;
    // An executable in /opt/game/bin gives /opt/game by default.
    out.installed = installed.empty() ? files::executableDir().parent_path() : fs::absolute(installed);
    out.channel = channel;
    // The chat words go in even when empty, because empty is a value there: it turns the command
    // off.
    out.all = {{"storage", out.storage.string()},  {"installed", out.installed.string()},
               {"gateway", out.gateway},           {"update-host", out.updateHost},
               {"channel", out.channel},           {"veteran", veteran ? "true" : "false"},
               {"chat-grant-word", chatGrantWord}, {"chat-vip-word", chatVipWord}};
    const std::pair<const char*, const std::string*> optional[] = {
        {"pay-port", &payPort},       {"default-uid", &defaultUid},     {"veteran-credential", &veteranCredential},
        {"signing-key", &signingKey}, {"analytics-key", &analyticsKey}, {"keso-developer-id", &kesoDeveloper},
        {"keso-game-id", &kesoGame},  {"user-info-url", &userInfoUrl}};
    // For these, empty means not given, so the key is left out and its absence tells the reader of
    // the map.
    for (const auto& [key, value] : optional)
        if (!value->empty()) out.all[key] = *value;
    return std::nullopt;
}

}  // namespace orl::shell
