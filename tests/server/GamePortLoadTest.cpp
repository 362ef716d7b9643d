// The server program under many connections at once: players logging in, quiet
// connections, frames sent a byte at a time and a client that never reads its
// replies. A player beside them logs in and fights in about the time it takes
// alone, and the server's memory comes back near where it was.

#include <gtest/gtest.h>

#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, not in <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/GamePortClient.h"
#include "server/ServerProcess.h"
#include "server/features/Story.h"

using namespace orl::server;
using namespace orl::server::test;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct GamePortLoad : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("orl-load-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(data);
        fs::create_directories(data);
        // Room for the connections on both ends.
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 8192));
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

// A new player logs in and plays the first map's story to its fight.
bool logInAndFight(int port, const std::string& device, const std::string& name) {
    PortClient c(port);
    c.setWait(5s);
    if (!c.logIn(device, name)) return false;
    bool fought = false;
    for (int slot = 0; slot <= story::kBossSlot && !fought; ++slot) {
        auto r = c.ask(3001, {{"TaskID", std::to_string(story::taskOf(1, slot))}});
        if (!r || (r->result != 3000 && r->result != 3001)) return false;
        fought = r->result == 3001;
    }
    return fought;
}

double secondsOf(const std::function<bool()>& f, bool& ok) {
    const auto t0 = Clock::now();
    ok = f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

}  // namespace

TEST_F(GamePortLoad, APlayerIsServedBesideFiveHundredHostileConnections) {
    ServerProcess server(data, {.settings = "request-timeout = 2\nidle-timeout = 60\n", .quickFree = true});
    const int port = server.port();
    ASSERT_TRUE(logInAndFight(port, "load-first", "先行者")) << "the first fight, which reads the tables";
    bool ok = false;
    const double alone = secondsOf([&] { return logInAndFight(port, "load-alone", "独行者"); }, ok);
    ASSERT_TRUE(ok) << "the fight alone";
    ASSERT_TRUE(server.settlesTo(server.openFiles()));
    const long filesBefore = server.openFiles();
    const long rssBefore = server.rssKib();

    constexpr int kLogins = 200, kQuiet = 150, kSlow = 149;
    // Every wait of the load ends by then, whatever the server does.
    const auto deadline = Clock::now() + 40s;
    auto left = [&] {
        return std::max(PortClient::Ms(0), std::chrono::duration_cast<PortClient::Ms>(deadline - Clock::now()));
    };
    std::vector<PortClient> quiet, slow;
    for (int k = 0; k < kQuiet; ++k) quiet.emplace_back(port);
    std::atomic<bool> stop{false}, allIn{false}, floodEnded{false};
    std::atomic<int> loggedIn{0};
    std::size_t flooded = 0;
    std::thread logins([&] {
        std::vector<PortClient> players;
        for (int k = 0; k < kLogins && !stop && left().count() > 0; ++k) {
            players.emplace_back(port);
            players.back().setWait(5s);
            if (players.back().logIn("load-" + std::to_string(k), "载" + std::to_string(k))) ++loggedIn;
        }
        allIn = true;
        while (!stop) std::this_thread::sleep_for(10ms);
    });
    // No login, the server list asked over and over, no reply ever read, until
    // the server ends the connection.
    std::thread flood([&] {
        PortClient c(port);
        const int small = 4096;
        ::setsockopt(c.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const Bytes request = frameOf(payloadWithId(2, 1001, {{"GameID", "0"}}));
        Bytes batch;
        for (int k = 0; k < 50; ++k) batch.insert(batch.end(), request.begin(), request.end());
        std::size_t at = 0;
        while (!stop && !c.reset()) {
            const std::size_t from = at;
            if (c.send(batch, at, 100ms)) at = 0;
            flooded += (at == 0 ? batch.size() : at) - from;
        }
        floodEnded = c.reset();
    });
    while (!allIn && left().count() > 0) std::this_thread::sleep_for(10ms);

    // Frames that announce 64 KiB and then come a byte at a time, around the fight.
    const Bytes bigFrame = {0x00, 0x00, 0x01, 0x00, '?', 'd', '='};
    for (int k = 0; k < kSlow; ++k) {
        slow.emplace_back(port);
        slow.back().send(Bytes(bigFrame.begin(), bigFrame.begin() + 5));
    }
    for (auto& s : slow) s.send(Bytes(bigFrame.begin() + 5, bigFrame.begin() + 6), 0ms);
    const double underLoad = secondsOf([&] { return logInAndFight(port, "load-beside", "同行者"); }, ok);
    long rssPeak = server.rssKib();
    EXPECT_TRUE(ok) << "the fight beside the load";
    for (auto& s : slow) s.send(Bytes(bigFrame.begin() + 6, bigFrame.end()), 0ms);

    // The server ends the frames that never came whole, and the client that never read.
    int slowClosed = 0;
    for (auto& s : slow) slowClosed += s.closedWithin(left()) ? 1 : 0;
    while (!floodEnded && left().count() > 0) std::this_thread::sleep_for(10ms);
    rssPeak = std::max(rssPeak, server.rssKib());
    stop = true;
    logins.join();
    flood.join();
    EXPECT_EQ(slowClosed, kSlow) << "frames that never came whole were kept";
    EXPECT_TRUE(floodEnded) << "a client that read nothing was kept";
    quiet.clear();
    slow.clear();
    ASSERT_TRUE(server.settlesTo(filesBefore)) << server.openFiles() << " files open, " << filesBefore << " before";
    const long rssAfter = server.rssKib();
    std::printf("fight alone %.3f s, beside the load %.3f s; %d logged in; %zu bytes flooded\n", alone, underLoad,
                loggedIn.load(), flooded);
    std::printf("server memory: %ld KiB before, %ld KiB at most under load, %ld KiB after\n", rssBefore, rssPeak,
                rssAfter);

    EXPECT_EQ(loggedIn, kLogins);
    // About its usual time: a few times the time alone, and a second for the machine.
    EXPECT_LT(underLoad, 3 * alone + 1.0);
    // What the load took is given back but for a little: the memory the
    // allocator keeps, the pages the database touched for 200 new players.
    constexpr long kKeptKib = 24 * 1024;
    EXPECT_LT(rssAfter - rssBefore, kKeptKib);
}

TEST_F(GamePortLoad, HalfSentFramesHoldOnlyTheBytesThatCame) {
    ServerProcess server(data, {.settings = "max-connections = 2000\n", .quickFree = true});
    const int port = server.port();
    PortClient first(port);
    ASSERT_TRUE(first.ask(1001, {{"GameID", "0"}}));
    const long rssBefore = server.rssKib();

    // Three bytes of a frame whose length says 64 KiB, on each of many connections.
    constexpr int kConnections = 1000;
    const Bytes start = {0x00, 0x00, 0x01, 0x00, '?', 'd', '='};
    std::vector<PortClient> open;
    for (int k = 0; k < kConnections; ++k) {
        open.emplace_back(port);
        ASSERT_TRUE(open.back().send(start));
    }
    // All taken; a request sent after them is answered once their bytes are read.
    for (int k = 0; k < 500 && server.openFiles() < kConnections; ++k) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(first.ask(1001, {{"GameID", "0"}}));
    long rssHeld = 0;
    for (int k = 0; k < 10; ++k, std::this_thread::sleep_for(20ms)) rssHeld = std::max(rssHeld, server.rssKib());
    std::printf("server memory: %ld KiB before, %ld KiB with %d half-sent frames\n", rssBefore, rssHeld, kConnections);
    // A connection's own bytes and its bookkeeping, well short of the 64 KiB announced.
    EXPECT_LT(rssHeld - rssBefore, kConnections * 16L);
}
