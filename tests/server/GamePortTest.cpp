// The game port under clients that misbehave: quiet and half-sent connections, more connections than the limit, a
// client that never reads, and requests sent again byte for byte. Each through the server over TCP.

#include <gtest/gtest.h>

#include <thread>

#include "server/GamePortClient.h"
#include "server/core/GameServer.h"

using namespace orl::server;
using namespace orl::server::test;
using namespace std::chrono_literals;

namespace {

struct GamePort : ::testing::Test {
    ManualServerClock clock{kTestStartMs};
    World world{":memory:", kTestKey, clock, WorldConfig{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"}};
    std::optional<GameServer> server;

    void start(ConnectionLimits limits = {}) {
        server.emplace(world, "127.0.0.1", 0, limits);
        server->start();
    }
    PortClient connect() { return PortClient(server->port()); }
    bool answers(PortClient& c) {
        auto r = c.ask(1001, {{"GameID", "0"}});
        return r && r->action == 1001;
    }
    std::int64_t diamondsOf(const std::string& name) {
        return world.db().one("SELECT diamonds FROM role WHERE name = ?", {name})->i(0);
    }
    void TearDown() override { server.reset(); }
};

// Waits for a condition of the server, a bounded number of short naps.
template <typename F>
bool eventually(F&& f) {
    for (int k = 0; k < 1000; ++k) {
        if (f()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return f();
}

}  // namespace

TEST_F(GamePort, QuietAndHalfSentConnectionsAreClosedAndBusyOnesKept) {
    ConnectionLimits limits;
    limits.requestTimeout = 300ms;
    limits.idleTimeout = 600ms;
    start(limits);
    PortClient quiet = connect();
    PortClient oneByte = connect();
    ASSERT_TRUE(oneByte.send({0x40}));
    PortClient halfFrame = connect();
    Bytes half = frameOf(payloadWithId(2, 1001, {{"GameID", "0"}}));
    half.resize(half.size() / 2);
    ASSERT_TRUE(halfFrame.send(half));
    PortClient player = connect();
    ASSERT_TRUE(player.logIn("dev-busy", "常客"));

    EXPECT_TRUE(quiet.closedWithin(10s)) << "a connection that never sent a byte";
    EXPECT_TRUE(oneByte.closedWithin(10s)) << "a connection that sent one byte";
    EXPECT_TRUE(halfFrame.closedWithin(10s)) << "a connection that sent half a frame";
    // A logged-in player is held far longer than a stranger.
    EXPECT_TRUE(answers(player));
}

TEST_F(GamePort, OneConnectionPastTheLimitIsClosedAndTheRestServed) {
    ConnectionLimits limits;
    limits.maxConnections = 3;
    start(limits);
    std::vector<PortClient> open;
    for (int k = 0; k < 3; ++k) {
        open.push_back(connect());
        ASSERT_TRUE(answers(open.back()));
    }
    PortClient extra = connect();
    EXPECT_TRUE(extra.closedWithin(10s)) << "a fourth connection stayed open";
    for (auto& c : open) EXPECT_TRUE(answers(c));

    // One ends: the next one is taken.
    open.pop_back();
    ASSERT_TRUE(eventually([&] { return server->connections() == 2; }));
    PortClient after = connect();
    EXPECT_TRUE(answers(after));
}

TEST_F(GamePort, AClientThatNeverReadsIsNoLongerReadAndThenClosed) {
    ConnectionLimits limits;
    limits.requestTimeout = 1s;
    start(limits);
    PortClient flood = connect();
    const int small = 4096;
    ::setsockopt(flood.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const Bytes request = frameOf(payloadWithId(2, 1001, {{"GameID", "0"}}));
    Bytes batch;
    for (int k = 0; k < 100; ++k) batch.insert(batch.end(), request.begin(), request.end());

    // The writes find no room for a while: the system's buffers are full.
    constexpr std::size_t kMostWritten = 64u << 20;
    std::size_t written = 0;
    bool stalled = false;
    while (written < kMostWritten && !stalled) {
        stalled = !flood.send(batch, 2s);
        if (!stalled) written += batch.size();
    }
    ASSERT_TRUE(stalled) << written << " bytes of requests went in and the writes never stalled";
    // Its requests are no longer read, and with its replies going nowhere the
    // connection is ended.
    const int answeredAtStall = server->answered();
    EXPECT_TRUE(eventually([&] { return server->connections() == 0; }));
    EXPECT_LT(server->answered() - answeredAtStall, 100) << "the server read on for a client that reads nothing";
    PortClient other = connect();
    EXPECT_TRUE(answers(other));
}

TEST_F(GamePort, ARequestSentAgainGetsItsReplyAndIsAppliedOnce) {
    start();
    PortClient c = connect();
    ASSERT_TRUE(c.logIn("dev-pay", "付钱的"));
    world.db().run("UPDATE role SET diamonds = 100 WHERE name = ?", {std::string("付钱的")});
    const std::string account =
        std::to_string(world.db().one("SELECT account_id FROM role WHERE name = ?", {std::string("付钱的")})->i(0));
    const Bytes cost = frameOf(payloadWithId(c.takeMsgId(), 10000, {{"Userid", account}, {"usergold", "-10"}}));

    std::vector<Bytes> replies;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(c.send(cost));
        auto r = c.reply();
        ASSERT_TRUE(r);
        replies.push_back(*r);
    }
    EXPECT_EQ(diamondsOf("付钱的"), 90) << "the cost was taken more than once";
    EXPECT_EQ(replies[1], replies[0]);
    EXPECT_EQ(replies[2], replies[0]);

    // Nine later requests push it out of the replies kept; sent again now, it is
    // still not applied.
    for (int k = 0; k < 9; ++k) ASSERT_TRUE(answers(c));
    ASSERT_TRUE(c.send(cost));
    EXPECT_FALSE(c.reply(500ms));
    EXPECT_EQ(diamondsOf("付钱的"), 90);

    // A new login on the same connection, and a restarted client on a new one,
    // whose MsgIds start again, are answered afresh.
    auto p = c.ask(1002, {{"DeviceID", "dev-pay"}});
    ASSERT_TRUE(p);
    const std::string passport = p->text();
    p->text();
    const std::string secret = p->text();
    auto login = c.ask(1004, {{"Pid", passport}, {"DeviceID", secret}});
    ASSERT_TRUE(login);
    ASSERT_EQ(login->result, 1008);
    ASSERT_TRUE(c.send(cost));
    ASSERT_TRUE(c.reply());
    EXPECT_EQ(diamondsOf("付钱的"), 80);

    PortClient restarted = connect();
    auto again = restarted.ask(1002, {{"DeviceID", "dev-pay"}});
    ASSERT_TRUE(again);
    const std::string passport2 = again->text();
    again->text();
    const std::string secret2 = again->text();
    ASSERT_TRUE(restarted.ask(1004, {{"Pid", passport2}, {"DeviceID", secret2}}));
    ASSERT_TRUE(restarted.send(cost));
    ASSERT_TRUE(restarted.reply());
    EXPECT_EQ(diamondsOf("付钱的"), 70);
}
