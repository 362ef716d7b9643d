/*
 * Drives the real client against the in-process server over TCP, stepping the loop until a
 * completion has set the flag a test waits for. SetUp connects a fresh link for each test, so a
 * test starts connected but not logged in and sends the passport, list or login requests itself.
 * The tests cover a first login with role creation, two requests in flight together, and the loss
 * of the server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "game/protocol/RealServerLink.h"

using namespace orl::game;

namespace {
constexpr const char* kKey = "real-key";

// The real client over TCP against the real server in this process.
struct RealServerFixture : test::RealServerLink {
    RealServerFixture() : RealServerLink(kKey, orl::server::WorldConfig{"127.0.0.1", 0}) {}
    void SetUp() override { connect("device-42"); }
};
}  // namespace

TEST_F(RealServerFixture, ALoginWithRepliesAByteAtATime) {
    server->faults().splitAll(1);
    bool passport = false, list = false;
    std::string created;
    socket->send_Action1002([&] { passport = true; });
    ASSERT_TRUE(until([&] { return passport; }));
    socket->send_Action1001([&] { list = true; });
    ASSERT_TRUE(until([&] { return list; }));
    ASSERT_EQ(data.getServerData().size(), 13u);
    socket->send_Action1004();
    ASSERT_TRUE(until([&] { return main.afterLogins == 1; }));
    // False here means the account has no role yet, so role creation has to come before the role
    // request.
    EXPECT_FALSE(data.isInites);
    socket->send_Action2120([] {});  // raises the completion gate
    socket->send_Action1005("旅人", 424, [&](const std::string& t) { created = t; });
    ASSERT_TRUE(until([&] { return !created.empty(); }));
    EXPECT_EQ(created, "right");
    bool role = false;
    socket->send_Action1008([&] { role = true; });
    ASSERT_TRUE(until([&] { return role; }));
    EXPECT_EQ(data.getRoleName(), "旅人");
    EXPECT_EQ(data.loginSummary().RoleId, "424");
    EXPECT_FALSE(socket->needResend());
}

TEST_F(RealServerFixture, TwoOverlappingRequestsEachGetTheirOwnReply) {
    bool passport = false, list = false;
    socket->send_Action1002([&] { passport = true; });
    // Sent before the loop is stepped again, so both requests are outstanding.
    socket->send_Action1001([&] { list = true; });
    ASSERT_TRUE(until([&] { return passport && list; }));
    EXPECT_EQ(data.getServerData().size(), 13u);
    EXPECT_FALSE(GameConst::PID.empty());
}

TEST_F(RealServerFixture, AStoppedServerLeadsToTheNoticesAndOneRestart) {
    server->stop();
    ASSERT_TRUE(until([&] { return !net.connected(); }));
    // Sent only after the client has seen the close; an earlier write could still succeed and
    // raise no notice.
    socket->send_Action2120([] {});
    EXPECT_EQ(main.notices.at(0), "网络错误！");
    EXPECT_EQ(main.notices.at(1), "服务器失去连接,正在重连中......");
    ASSERT_TRUE(until([&] { return main.notices.back() == "服务器重连失败,重新登录！"; }));
    main.closeNotices();
    EXPECT_EQ(main.restarts, 1);
}
