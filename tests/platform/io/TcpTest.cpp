#include <gtest/gtest.h>
#include <sys/socket.h>

#include <asio.hpp>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/io/IoSupport.h"
#include "platform/io/Net.h"

using namespace orl;
using asio::ip::tcp;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A peer on a free loopback port that accepts one connection and runs a script on it.
class Peer {
public:
    explicit Peer(std::function<void(tcp::socket&)> script)
        : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        port_ = acceptor_.local_endpoint().port();
        thread_ = std::thread([this, script = std::move(script)] {
            std::error_code ec;
            tcp::socket socket(io_);
            acceptor_.accept(socket, ec);
            if (ec) return;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                socket_ = &socket;
            }
            script(socket);
            std::lock_guard lock(mutex_);
            socket_ = nullptr;
        });
    }
    ~Peer() {
        // Wakes a blocked accept or read, so the thread always ends.
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            if (socket_) ::shutdown(socket_->native_handle(), SHUT_RDWR);
        }
        release();
        thread_.join();
    }
    int port() const { return port_; }

    // Lets a script waiting in hold() go on.
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }
    void hold() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return released_; });
    }

private:
    asio::io_context io_;
    tcp::acceptor acceptor_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    bool stopping_ = false;
    tcp::socket* socket_ = nullptr;
    std::thread thread_;
};

void echo(tcp::socket& s) {
    std::error_code ec;
    std::vector<std::uint8_t> buf(1 << 16);
    for (;;) {
        const std::size_t n = s.read_some(asio::buffer(buf), ec);
        if (ec) return;
        asio::write(s, asio::buffer(buf.data(), n), ec);
        if (ec) return;
    }
}

// A port with nobody listening: bound once, then freed.
int closedPort() {
    asio::io_context io;
    tcp::acceptor a(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return a.local_endpoint().port();
}

struct TcpFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    Bytes received;
    int connects = 0, closes = 0;
    std::vector<std::string> errors;

    void watch(TcpClient& c) {
        subs.push_back(c.onConnect().connect([this] { ++connects; }));
        subs.push_back(c.onClose().connect([this] { ++closes; }));
        subs.push_back(c.onError().connect([this](const std::string& e) { errors.push_back(e); }));
        subs.push_back(
            c.onData().connect([this](const Bytes& b) { received.insert(received.end(), b.begin(), b.end()); }));
    }
    std::vector<Subscription> subs;
};

}  // namespace

TEST_F(TcpFixture, SplitWritesComeBackWholeAndEventsWaitForAStep) {
    Peer peer(echo);
    TcpClient client;
    watch(client);
    EXPECT_FALSE(client.write({1}));  // not connected yet
    client.connect("127.0.0.1", peer.port());
    EXPECT_EQ(connects, 0);
    ASSERT_TRUE(test::stepUntil(loop, [&] { return connects == 1; }));
    EXPECT_TRUE(client.connected());

    Bytes sent;
    for (int part = 0; part < 5; ++part) {
        Bytes chunk(1000 + part, static_cast<std::uint8_t>(part));
        sent.insert(sent.end(), chunk.begin(), chunk.end());
        EXPECT_TRUE(client.write(chunk));
    }
    EXPECT_TRUE(received.empty());  // never inside write()
    ASSERT_TRUE(test::stepUntil(loop, [&] { return received.size() >= sent.size(); }));
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(closes, 0);
}

TEST_F(TcpFixture, AWriteTooBigForTheSocketIsFinishedOnLaterSteps) {
    Peer peer(echo);
    TcpClient client;
    watch(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return client.connected(); }));
    Bytes big(16u << 20);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 + (i >> 12));
    ASSERT_TRUE(client.write(big));
    ASSERT_TRUE(client.write({0xAB}));
    big.push_back(0xAB);
    ASSERT_TRUE(test::stepUntil(
        loop, [&] { return received.size() >= big.size() || !errors.empty(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(received == big);
}

TEST_F(TcpFixture, DataSentLaterArrivesOnALaterStep) {
    Peer* self = nullptr;
    Peer peer([&](tcp::socket& s) {
        self->hold();
        asio::write(s, asio::buffer(std::string("late")));
        echo(s);
    });
    self = &peer;
    TcpClient client;
    watch(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return connects == 1; }));
    for (int i = 0; i < 30; ++i) loop.step();
    EXPECT_TRUE(received.empty());
    peer.release();
    ASSERT_TRUE(test::stepUntil(loop, [&] { return received.size() == 4; }));
    EXPECT_EQ(std::string(received.begin(), received.end()), "late");
}

TEST_F(TcpFixture, EndOfStreamMidwayDeliversTheDataThenCloses) {
    Peer peer([](tcp::socket& s) {
        asio::write(s, asio::buffer(std::string(3000, 'z')));
        s.shutdown(tcp::socket::shutdown_both);
        s.close();
    });
    TcpClient client;
    watch(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return closes == 1; }));
    EXPECT_EQ(received.size(), 3000u);
    EXPECT_FALSE(client.connected());
    EXPECT_FALSE(client.write({1, 2}));
    for (int i = 0; i < 10; ++i) loop.step();
    EXPECT_EQ(closes, 1);
}

TEST_F(TcpFixture, WritingToAClosedPeerFailsWithoutKillingTheProcess) {
    Peer peer([](tcp::socket& s) { s.close(); });
    TcpClient client;
    watch(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return connects == 1; }));
    // Keep writing until the dead peer is noticed; a SIGPIPE would end the test here.
    ASSERT_TRUE(test::stepUntil(loop, [&] {
        if (client.connected()) client.write(Bytes(4096, 1));
        return closes == 1;
    }));
    EXPECT_FALSE(client.connected());
}

TEST_F(TcpFixture, RefusedOrBadConnectsReportAnErrorLater) {
    TcpClient client;
    watch(client);
    const int port = closedPort();
    client.connect("127.0.0.1", port);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].find(std::to_string(port)), std::string::npos) << errors[0];
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(client.connected());

    client.connect("127.0.0.1", 70000);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_TRUE(test::stepUntil(loop, [&] { return errors.size() == 2; }));

    // Reconnecting to a live peer after failures works.
    Peer peer(echo);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return connects == 1; }));
}

// A loop that stalls past the connect's time (a long frame, a busy machine) finds
// the connection made and the time run out at once: the connection stands.
TEST_F(TcpFixture, AConnectMadeWhileTheLoopStalledPastItsTimeStands) {
    Peer peer(echo);
    TcpClient client;
    watch(client);
    client.setConnectTimeout(50);
    client.connect("127.0.0.1", peer.port());
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the stall itself, not a wait
    ASSERT_TRUE(test::stepUntil(loop, [&] { return connects == 1 || !errors.empty(); }));
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TcpFixture, AReceiverMayDestroyTheClient) {
    Peer peer([](tcp::socket& s) {
        asio::write(s, asio::buffer(std::string("bye")));
        s.close();
    });
    auto client = std::make_unique<TcpClient>();
    int calls = 0;
    auto sub = client->onData().connect([&](const Bytes&) {
        ++calls;
        client.reset();
    });
    auto closeSub = client->onClose().connect([&] { ++calls; });
    client->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return !client; }));
    for (int i = 0; i < 10; ++i) loop.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TcpFixture, CloseDropsTheConnectionQuietly) {
    Peer peer(echo);
    TcpClient client;
    watch(client);
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return client.connected(); }));
    client.write({1, 2, 3});
    client.close();
    EXPECT_FALSE(client.connected());
    for (int i = 0; i < 30; ++i) loop.step();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(errors.empty());
}

// The game's connection is made once a process and outlives the loop that first
// pumped it: under the next loop it connects and talks again.
TEST(TcpClientLoops, AClientThatOutlivesItsLoopIsPumpedByTheNextOne) {
    Peer first(echo), second(echo);
    TcpClient client;
    Bytes received;
    auto data = client.onData().connect([&](const Bytes& b) { received.insert(received.end(), b.begin(), b.end()); });
    for (Peer* peer : {&first, &second}) {
        VirtualClock clock;
        Loop loop{clock};
        received.clear();
        client.connect("127.0.0.1", peer->port());
        ASSERT_TRUE(test::stepUntil(loop, [&] { return client.connected(); })) << "port " << peer->port();
        client.write({7, 8, 9});
        ASSERT_TRUE(test::stepUntil(loop, [&] { return received.size() == 3; }));
    }
}

TEST_F(TcpFixture, AReceiverThatClosesHearsNothingMoreOfThatConnection) {
    Peer peer([](tcp::socket& s) {
        asio::write(s, asio::buffer(std::string("last words")));
        s.close();
    });
    TcpClient client;
    watch(client);
    auto closer = client.onData().connect([&](const Bytes&) { client.close(); });
    client.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::stepUntil(loop, [&] { return !received.empty(); }));
    for (int i = 0; i < 30; ++i) loop.step();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(errors.empty());
}
