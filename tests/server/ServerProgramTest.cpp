// The real server program on its own data folder: the files it keeps, and its
// payment port, asked as a payment service and a player would ask them.

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <string>

#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/core/Db.h"

using namespace orl::server::test;

namespace {

namespace fs = std::filesystem;

struct ServerProgram : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("orl-program-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_TRUE(fs::exists(serverProgram())) << serverProgram();
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "settings.ini") << "veteran-credential = c0ffee12\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777u : 0u;
    }
    // Passport, game login and a new role; gives the user id.
    static std::int64_t join(Client& c, const std::string& device) {
        Parsed p = c.ask(1002, {{"DeviceID", device}});
        const std::string passport = p.text();
        p.text();
        const std::string secret = p.text();
        Parsed login = c.ask(1004, {{"Pid", passport}, {"DeviceID", secret}});
        EXPECT_EQ(login.result, 1005);
        login.text();  // the session id
        const std::string uid = login.text();
        EXPECT_EQ(c.ask(1005, {{"UserName", "付款行者"}, {"Role", "401"}}).result, 1008);
        return std::stoll(uid);
    }
};

}  // namespace

TEST_F(ServerProgram, TheDataFolderAndItsSecretsAreTheOwnersAloneOnEveryStart) {
    const mode_t old = ::umask(022);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) {
            // Whatever the folder was given since, the next start makes it private again.
            fs::permissions(data, fs::perms::all);
            for (const char* f : {"orlendia.db", "orlendia.db-wal"})
                if (fs::exists(data / f)) fs::permissions(data / f, fs::perms(0644));
            std::ofstream(data / "veteran-credential") << "c0ffee12\n";
            fs::permissions(data / "veteran-credential", fs::perms(0644));
        }
        ServerProcess server(data);
        EXPECT_EQ(mode(data), 0700u);
        for (const char* f : {"orlendia.db", "orlendia.db-wal", "orlendia.db-shm", "veteran-credential"}) {
            if (fs::exists(data / f)) {
                EXPECT_EQ(mode(data / f), 0600u) << f;
            }
        }
        EXPECT_TRUE(fs::exists(data / "orlendia.db"));
    }
    ::umask(old);
}

TEST_F(ServerProgram, EachPaymentOrderCreditsOnceHoweverOftenItIsDelivered) {
    ServerProcess server(data);
    Client player(server.port());
    const std::int64_t uid = join(player, "pay-device-1");
    const std::string info = "A0001," + std::to_string(uid) + ",0003,600,G60";
    httplib::Client pay("127.0.0.1", server.payPort());
    const auto post = [&](const std::string& path, const std::string& order) {
        httplib::Headers headers;
        if (!order.empty()) headers.emplace("Order-Id", order);
        auto res = pay.Post(path.c_str(), headers, info, "text/plain");
        return res ? res->status : -1;
    };
    // Only a notice on its own method and path, with its order id, is taken.
    EXPECT_EQ(pay.Get("/")->status, 404);
    EXPECT_EQ(pay.Get(("/?" + info).c_str())->status, 404);
    EXPECT_EQ(post("/notify", "order-1"), 404);
    EXPECT_EQ(post("/", ""), 400);
    // The notice arrives before the claim, and the service delivers it three times.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(post("/", "order-1"), 200);

    const auto diamonds = [&] {
        Parsed w = player.ask(2120);
        w.i64();
        return w.i32();
    };
    const std::int32_t before = diamonds();
    Parsed claim = player.ask(9997, {{"Recharge", "C60"}});
    EXPECT_EQ(claim.text(), "1");
    claim.text();
    EXPECT_EQ(claim.text(), "120");  // the first purchase of a price counts twice
    EXPECT_EQ(diamonds(), before + 120);
    // The same order delivered once more, and a claim and a query after it: nothing more.
    EXPECT_EQ(post("/", "order-1"), 200);
    EXPECT_EQ(player.ask(9997, {{"Recharge", "C60"}}).text(), "0");
    EXPECT_EQ(player.ask(9997).text(), "0");
    EXPECT_EQ(diamonds(), before + 120);
    // A second order of the same price is a second payment.
    EXPECT_EQ(post("/", "order-2"), 200);
    Parsed second = player.ask(9997);
    EXPECT_EQ(second.text(), "1");
    second.text();
    EXPECT_EQ(second.text(), "60");
    EXPECT_EQ(diamonds(), before + 180);
}

TEST_F(ServerProgram, OldPassportSecretsRetireOnceANewerOneLogsIn) {
    ServerProcess server(data);
    Client c(server.port());
    struct Pass {
        std::string passport, secret;
    };
    const auto passport = [&](const std::string& credential) {
        Parsed p = c.ask(1002, {{"DeviceID", credential}});
        Pass out;
        out.passport = p.text();
        p.text();
        out.secret = p.text();
        return out;
    };
    const auto logIn = [&](const Pass& p) { return c.ask(1004, {{"Pid", p.passport}, {"DeviceID", p.secret}}).result; };
    const Pass first = passport("retire-device");
    EXPECT_EQ(logIn(first), 1005);
    const Pass second = passport(first.secret);
    ASSERT_EQ(second.passport, first.passport);
    EXPECT_EQ(logIn(second), 1005);
    // The first secret was retired by the login with the second: it no longer
    // names the account. The device's own id still does.
    EXPECT_NE(passport(first.secret).passport, first.passport);
    EXPECT_EQ(passport("retire-device").passport, first.passport);

    // Replies lost on the way, many times over: the secret the player still holds works.
    Pass held = passport(second.secret);
    ASSERT_EQ(held.passport, first.passport);
    EXPECT_EQ(logIn(held), 1005);
    for (int lost = 0; lost < 10; ++lost) EXPECT_EQ(passport(held.secret).passport, first.passport) << lost;
    const Pass last = passport(held.secret);
    EXPECT_EQ(logIn(last), 1005);

    // Fifty passports leave a small bounded number of live credentials.
    Pass now = last;
    for (int k = 0; k < 50; ++k) now = passport(now.secret);
    server.kill();
    orl::server::Db db((data / "orlendia.db").string());
    const auto live = db.one(
        "SELECT COUNT(*) FROM credential c JOIN account a ON a.id = c.account_id "
        "WHERE a.passport = ?",
        {first.passport});
    EXPECT_LE(live->i(0), 5);
}

namespace {
// A client that opens a request and sends it a byte at a time, never finishing.
class SlowRequest {
public:
    explicit SlowRequest(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (connected_) trickle("GET /vantrel/androidverson.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    ~SlowRequest() { ::close(fd_); }
    SlowRequest(const SlowRequest&) = delete;
    SlowRequest& operator=(const SlowRequest&) = delete;

    void trickle(std::string_view bytes = "X") {
        if (connected_) (void)::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // Whether the server has hung up (waits a little for it).
    bool closedByServer() {
        timeval tv{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char c = 0;
        const ssize_t n = ::recv(fd_, &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};
}  // namespace

TEST_F(ServerProgram, SlowPartialRequestsLeaveTheHttpServicesOpenToOthers) {
    std::ofstream(data / "settings.ini") << "http-read-timeout-ms = 1500\n";
    fs::create_directories(data / "updates");
    std::ofstream(data / "updates/androidverson.xml") << "<root><newverson>2.2.6</newverson></root>";
    ServerProcess server(data);
    constexpr int kSlow = 200;
    for (const int port : {server.updatesPort(), server.payPort()}) {
        SCOPED_TRACE(port);
        std::vector<std::unique_ptr<SlowRequest>> slow;
        for (int k = 0; k < kSlow; ++k) slow.push_back(std::make_unique<SlowRequest>(port));
        // Each normal request must be answered well within its client's patience,
        // while every slow one keeps sending.
        httplib::Client normal("127.0.0.1", port);
        normal.set_connection_timeout(std::chrono::seconds(2));
        normal.set_read_timeout(std::chrono::seconds(2));
        for (int round = 0; round < 5; ++round) {
            for (auto& s : slow) s->trickle();
            if (port == server.updatesPort()) {
                auto res = normal.Get("/vantrel/androidverson.xml");
                ASSERT_TRUE(res) << "round " << round << ": " << httplib::to_string(res.error());
                EXPECT_EQ(res->body, "<root><newverson>2.2.6</newverson></root>");
            } else {
                auto res = normal.Post("/", {{"Order-Id", "slow-" + std::to_string(round)}}, "A0001,1,0003,600,G60",
                                       "text/plain");
                ASSERT_TRUE(res) << "round " << round << ": " << httplib::to_string(res.error());
                EXPECT_EQ(res->body, "success");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        // Past the read timeout, a request that never finished has been dropped.
        int dropped = 0;
        for (auto& s : slow) dropped += s->closedByServer() ? 1 : 0;
        EXPECT_EQ(dropped, kSlow);
    }
}

// Given few files, the program runs out of them under a crowd of clients. While it
// is out, a client waiting in the listen queue is not served; once the crowd
// leaves, it accepts again: the client that waited and a new one alike.
// Under the sanitizers the program cannot be out of files: their memory probe
// then fails and halts it, so the release build's tests run this one.
TEST_F(ServerProgram, AcceptingGoesOnAfterTheSystemRanOutOfFiles) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers need free files of their own";
#endif
    ServerProcess server(data, {.fileLimit = 64});
    std::vector<PortClient> crowd;
    for (int k = 0; k < 80; ++k) crowd.emplace_back(server.port());
    PortClient waiting(server.port());
    ASSERT_TRUE(waiting.connected());
    waiting.setWait(std::chrono::milliseconds(1500));
    EXPECT_FALSE(waiting.ask(1001, {{"GameID", "0"}})) << "the server had files to spare";

    crowd.clear();
    waiting.setWait(std::chrono::milliseconds(10'000));
    const auto reply = waiting.ask(1001, {{"GameID", "0"}});
    EXPECT_TRUE(reply && reply->action == 1001) << "the client that waited was never served";
    PortClient next(server.port());
    const auto again = next.ask(1001, {{"GameID", "0"}});
    EXPECT_TRUE(again && again->action == 1001) << "a new client was never served";
}
