// orlendia-server: the gateway, game server, update host and payment notices
// on loopback, with their state in one SQLite file.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/CommandLine.h"
#include "server/core/GameServer.h"
#include "server/core/Settings.h"
#include "server/features/Seed.h"
#include "server/web/WebHosts.h"

namespace {
// A signal handler may do very little; setting a volatile sig_atomic_t is allowed, and the loop in
// main polls it.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

// The veteran's device credential: a setting, else made once and kept beside the database.
std::string veteranCredential(const std::filesystem::path& data) {
    // The environment comes first, then the settings file, then the stored file. An empty variable
    // counts as unset.
    if (const char* v = std::getenv("ORLENDIA_VETERAN_CREDENTIAL"); v && *v) return v;
    if (auto v = orl::server::settingValue("veteran-credential"); v && !v->empty()) return *v;
    const auto file = data / "veteran-credential";
    // Only the first line counts. A missing, unreadable or empty file falls through, and a new
    // credential is made.
    if (std::ifstream in(file); in) {
        std::string s;
        std::getline(in, s);
        if (!s.empty()) return s;
    }
    std::string made = orl::server::Credentials::randomHex(12);
    // Written so that the next start finds the same credential in the branch above. The file gets
    // its final permissions from the second keepPrivate call in main.
    std::ofstream(file) << made << "\n";
    return made;
}

// The HTTP services' limits, from the settings file; a missing or unreadable
// value keeps its default.
orl::server::HttpLimits httpLimits() {
    orl::server::HttpLimits limits;
    // An unset or empty setting falls back silently; a value that is present but unusable is
    // reported on stderr as well.
    const auto number = [](const char* name, long long fallback) {
        const auto text = orl::server::settingValue(name);
        if (!text || text->empty()) return fallback;
        char* end = nullptr;
        const long long v = std::strtoll(text->c_str(), &end, 10);
        // The whole text must be a number: "12x" leaves end at the x, and "abc" leaves it at the
        // start. Zero and negatives are refused, and a number too long for strtoll comes back as
        // its largest value and fails the upper bound.
        if (*end != '\0' || v <= 0 || v > 1'000'000) {
            std::fprintf(stderr, "orlendia-server: %s = %s is not a positive number, kept at %lld\n", name,
                         text->c_str(), fallback);
            return fallback;
        }
        return v;
    };
    // The limits already hold their defaults, so each current value serves as its own fallback.
    // The setting is in milliseconds: 5000 means five seconds.
    limits.readTimeout = std::chrono::milliseconds(number("http-read-timeout-ms", limits.readTimeout.count()));
    limits.writeTimeout = std::chrono::milliseconds(number("http-write-timeout-ms", limits.writeTimeout.count()));
    limits.workers = static_cast<std::size_t>(number("http-workers", static_cast<long long>(limits.workers)));
    limits.queued = static_cast<std::size_t>(number("http-queued", static_cast<long long>(limits.queued)));
    limits.waiting = static_cast<std::size_t>(number("http-waiting", static_cast<long long>(limits.waiting)));
    return limits;
}

// The data folder holds the accounts and the keys that guard them: only its owner
// may enter it or read them, whatever the umask or an older start left.
void keepPrivate(const std::filesystem::path& data) {
    namespace fs = std::filesystem;
    // Replace drops whatever bits were set before. The owner needs the execute bit as well, since
    // without it a folder cannot be entered.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
    // The -wal, -shm and -journal files are SQLite's companions of the database. They can hold its
    // content too, and they come and go, so a name that is absent is skipped.
    for (const char* name :
         {"orlendia.db", "orlendia.db-wal", "orlendia.db-shm", "orlendia.db-journal", "veteran-credential"}) {
        std::error_code ec;
        // The existence test reports through ec, but a failed permission change throws, and main
        // then ends the start with that reason.
        if (fs::exists(data / name, ec))
            fs::permissions(data / name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    }
}
}  // namespace

// The function-level try also covers what runs before the inner one: building the options, reading
// the settings and the parsing itself.
int main(int argc, char** argv) try {
    CLI::App app{
        "The local Orlendia server: gateway, game server, update host and payment notices.\n"
        "The request-signing key comes from ORLENDIA_SIGNING_KEY or the settings file "
        "(signing-key = ...). Two more lines of that file, both off unless set to true: allow-grants "
        "(the grants of the chat commands) and credit-unpaid-claims (recharge claims with no payment "
        "behind them). The HTTP services' limits are lines of that file too: http-read-timeout-ms "
        "(a request must arrive whole within it, default 5000), http-write-timeout-ms (each part of a "
        "reply, 5000), http-workers (requests served at once, 8), http-queued (whole requests waiting "
        "for a worker, 64) and http-waiting (connections whose request is still coming, 1024)."};
    std::string data = ".";
    std::string host = "127.0.0.1";
    int port = 6389, httpPort = 8080, payPort = 6386;
    app.add_option("--data", data, "folder of the database and the update files (updates/)");
    app.add_option("--port", port, "gateway and game server port");
    app.add_option("--http-port", httpPort, "update host port");
    app.add_option("--pay-port", payPort, "payment notice port");
    app.add_option("--host", host, "address to listen on");
    // The tables the client ships; by default those baked beside this program.
    std::string tables = (std::filesystem::path(argv[0]).parent_path() / ".." / "assets" / "xml").string();
    // The default path starts at the folder in argv[0], not at the data folder, so --data does not
    // move it.
    app.add_option("--tables", tables, "folder of the data tables (story, skills, roles)");
    std::string giftCodes = (std::filesystem::path(argv[0]).parent_path() / ".." / "server" / "giftcodes.xml").string();
    app.add_option("--gift-codes", giftCodes, "the table of gift codes");
    // The game port's limits: lines of the settings file of the same names, or these flags over them.
    orl::server::ConnectionLimits limits = orl::server::connectionLimits();
    // The options work on plain counts of seconds, so the durations are unpacked here and packed
    // again after parsing. The settings are loaded before the options are declared, so they appear
    // as the defaults in the help text.
    std::int64_t requestTimeout = std::chrono::duration_cast<std::chrono::seconds>(limits.requestTimeout).count();
    std::int64_t idleTimeout = std::chrono::duration_cast<std::chrono::seconds>(limits.idleTimeout).count();
    std::int64_t sessionIdleTimeout =
        std::chrono::duration_cast<std::chrono::seconds>(limits.sessionIdleTimeout).count();
    // The limit is kept in bytes but given in KiB: 65536 bytes show as 64 here and become 65536
    // again after parsing.
    std::size_t backlogKib = limits.replyBacklogBytes / 1024;
    // This option writes straight into limits; the other limits pass through the locals above and
    // must be copied back by hand.
    app.add_option("--max-connections", limits.maxConnections, "game connections open at once (max-connections)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--request-timeout", requestTimeout,
                   "seconds a begun request, or a reply to a client that stopped reading, may take (request-timeout)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--idle-timeout", idleTimeout,
                   "seconds a connection with no login may stay without a request (idle-timeout)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--session-idle-timeout", sessionIdleTimeout,
                   "seconds a logged-in connection may stay without a request (session-idle-timeout)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--reply-backlog-kib", backlogKib,
                   "KiB of unread replies past which a connection's requests wait (reply-backlog-kib)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // A value here means the program ends now with that exit code. Only past this line do the
    // locals hold what the command line asked for.
    if (auto code = orl::parseCommandLine(app, argc, argv, "orlendia-server")) return *code;
    limits.requestTimeout = std::chrono::seconds(requestTimeout);
    limits.idleTimeout = std::chrono::seconds(idleTimeout);
    limits.sessionIdleTimeout = std::chrono::seconds(sessionIdleTimeout);
    limits.replyBacklogBytes = backlogKib * 1024;

    // Checked before any folder or database is made, so a start without a key leaves nothing
    // behind on disk.
    const std::string key = orl::server::signingKey();
    if (key.empty()) {
        std::fprintf(stderr, "orlendia-server: no signing key (set ORLENDIA_SIGNING_KEY or signing-key in %s)\n",
                     orl::server::settingsPath().c_str());
        return 1;
    }
    try {
        namespace fs = std::filesystem;
        // Creates the data folder as well when it is missing, which the permission change on the
        // next line needs.
        fs::create_directories(fs::path(data) / "updates");
        // The folder is closed to others before the database and the credential are written into
        // it. The second call below then covers the files that did not exist yet.
        keepPrivate(data);
        orl::server::SystemServerClock clock;
        orl::server::WorldConfig config{host, port, tables};
        config.giftCodesFile = giftCodes;
        // Both stay off unless the settings file turns them on.
        config.allowGrants = orl::server::settingValue("allow-grants").value_or("") == "true";
        // Only the exact text true turns a setting on; "TRUE", "1" or a missing line leave it off.
        config.creditUnpaidClaims = orl::server::settingValue("credit-unpaid-claims").value_or("") == "true";
        orl::server::World world((fs::path(data) / "orlendia.db").string(), key, clock, config);
        orl::server::seedWorld(world, veteranCredential(data));
        // By now the database has been opened and the credential may have been written, so files
        // made during this start get their permissions too.
        keepPrivate(data);
        // Declaration order matters: locals are destroyed in reverse, so the world, and the
        // database the payment handler refers to, outlive the servers built on them.
        orl::server::GameServer game(world, host, port, limits);
        orl::server::UpdateHost updates((fs::path(data) / "updates").string());
        orl::server::PayNotices pay(world.db());
        const orl::server::HttpLimits http = httpLimits();
        // Start throws when its port cannot be bound. Leaving the block then destroys the
        // services, and an HTTP service that was already running stops in its destructor.
        updates.start(host, httpPort, http);
        pay.start(host, payPort, http);
        game.start();
        std::printf("orlendia-server: game %s:%d, updates %d, payment notices %d\n", host.c_str(), game.port(),
                    updates.port(), pay.port());
        // Output to a pipe or file is buffered, so without the flush whoever waits for this line
        // might not see it while the server runs.
        std::fflush(stdout);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Reached within about 100 ms of a signal. The services are stopped here while the world
        // they use still exists.
        game.stop();
        updates.stop();
        pay.stop();
    } catch (const std::exception& e) {
        // The objects of the try block are already destroyed when this runs, so only the message
        // and the exit code remain to be given.
        std::fprintf(stderr, "orlendia-server: %s\n", e.what());
        return 1;
    }
    return 0;
} catch (const std::exception& e) {
    // Whatever escapes the program ends it with its reason, not an abort.
    std::fprintf(stderr, "orlendia-server: %s\n", e.what());
    return 1;
} catch (...) {
    // Catches thrown objects that do not derive from std::exception and so carry no message to
    // print.
    std::fprintf(stderr, "orlendia-server: stopped by an unknown error\n");
    return 1;
}
