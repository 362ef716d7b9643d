#include <gtest/gtest.h>

#include "game/protocol/FakeSession.h"
#include "game/protocol/WireBytes.h"
#include "protocol/socket/SessionEngine.h"

using namespace orl::game;
using namespace orl::game::test;

namespace {
struct EngineFixture : ::testing::Test {
    FakeTransport net;
    FakeMain main;
    CNetWriter writer;
    CNetReader reader{writer};
    double clockMs = 0;
    SessionEngine engine{net, writer, reader, main.handle(), {"127.0.0.1", 6389, [this] { return clockMs; }}};

    void SetUp() override {
        writer.setSigningKey("K");
        bool up = false;
        engine.connect("127.0.0.1", 6389, [&] { up = true; }, {});
        net.accept();
        ASSERT_TRUE(up);
    }
    // A request whose handler records the first int of its body and completes.
    Request counting(int action, std::vector<int>& seen, bool resendable = true) {
        Request r;
        r.action = action;
        r.resendable = resendable;
        r.handler = [&seen](Reply& reply) {
            seen.push_back(reply.in().getInt());
            reply.complete();
        };
        return r;
    }
};
}  // namespace

TEST_F(EngineFixture, AReplyAByteAtATimeReachesItsHandlerOnce) {
    std::vector<int> seen;
    engine.send(counting(2016, seen));
    ASSERT_EQ(net.written.size(), 1u);
    const auto& f = net.written[0];
    const std::uint32_t len = f[0] | f[1] << 8 | f[2] << 16 | std::uint32_t(f[3]) << 24;
    EXPECT_EQ(len, f.size() - 4);
    EXPECT_TRUE(main.waitUp);
    net.deliverByteByByte(framed(ReplyBuilder(2016).i32(77).build()));
    EXPECT_EQ(seen, std::vector<int>{77});
    EXPECT_FALSE(main.waitUp);
    EXPECT_TRUE(engine.sendOver());
}

TEST_F(EngineFixture, OverlappingRequestsEachGetTheirOwnReply) {
    std::vector<int> credits, chats;
    Request credit = counting(9997, credits);
    Request chat = counting(9003, chats);
    engine.send(std::move(credit));
    engine.send(std::move(chat));
    auto both = framed(ReplyBuilder(9003).i32(3).build());
    auto second = framed(ReplyBuilder(9997).i32(97).build());
    both.insert(both.end(), second.begin(), second.end());
    engine.send(counting(2016, chats));  // raises the gate so completions run
    net.deliver(both);
    EXPECT_EQ(chats, std::vector<int>{3});
    EXPECT_EQ(credits, std::vector<int>{97});
    EXPECT_EQ(engine.outstanding(), 1u);
    // A reply that nobody waits for is dropped; an unknown action id goes to the oldest.
    net.deliver(framed(ReplyBuilder(2001).i32(1).build()));
    EXPECT_EQ(chats, std::vector<int>{3});
    net.deliver(framed(ReplyBuilder(4242).i32(5).build()));
    EXPECT_EQ(chats, (std::vector<int>{3, 5}));
}

TEST_F(EngineFixture, ANoWaitReplyLeavesAnotherRequestsOverlayUp) {
    std::vector<int> seen;
    engine.send(counting(2016, seen));
    engine.send(counting(1008, seen));
    net.deliver(framed(ReplyBuilder(1008).i32(8).build()));
    EXPECT_TRUE(main.waitUp);
    net.deliver(framed(ReplyBuilder(2016).i32(16).build()));
    EXPECT_FALSE(main.waitUp);
}

TEST_F(EngineFixture, LengthErrorsResendTheSamePayloadThenGiveUp) {
    std::vector<int> seen;
    engine.send(counting(2013, seen));
    const auto first = net.written[0];
    const std::vector<std::uint8_t> broken = {0, 0, 0, 0, 5, 0, 0, 0};
    for (int k = 0; k < 21; ++k) {
        net.deliver(broken);
        ASSERT_EQ(net.written.size(), static_cast<std::size_t>(k + 2));
        EXPECT_EQ(net.written.back(), first);
        writer.setStime("99");  // a server time in between changes nothing of the resend
    }
    EXPECT_TRUE(main.notices.empty());
    net.deliver(broken);
    EXPECT_EQ(net.written.size(), 22u);
    EXPECT_EQ(main.notices, std::vector<std::string>{"网络错误！"});
    main.closeNotices();
    EXPECT_EQ(main.restarts, 1);
}

TEST_F(EngineFixture, ALengthErrorAfterASpendingRequestGivesUpAtOnce) {
    std::vector<int> seen;
    engine.send(counting(2007, seen, false));
    net.deliver({0, 0, 0, 0, 5, 0, 0, 0});
    EXPECT_EQ(net.written.size(), 1u);
    EXPECT_EQ(main.notices, std::vector<std::string>{"网络错误！"});
    EXPECT_TRUE(engine.needResend());
    main.closeNotices();
    EXPECT_EQ(main.restarts, 1);
    EXPECT_FALSE(net.open);
}

TEST_F(EngineFixture, ALengthErrorDuringTheChatPollSendsNothing) {
    std::vector<int> seen;
    engine.send(counting(9003, seen));
    net.deliver({0, 0, 0, 0, 5, 0, 0, 0});
    EXPECT_TRUE(main.notices.empty());
    EXPECT_EQ(net.written.size(), 1u);
    EXPECT_TRUE(engine.needResend());
}

TEST_F(EngineFixture, AStoppedServerGivesTheNoticesReconnectsAndRestartsOnce) {
    std::vector<int> seen;
    net.open = false;  // the server went away
    engine.send(counting(2016, seen));
    EXPECT_EQ(main.notices, (std::vector<std::string>{"网络错误！", "服务器失去连接,正在重连中......"}));
    EXPECT_FALSE(main.waitUp);
    int attempts = net.connects;
    for (int k = 0; k < 10; ++k) net.refuse();
    // Each failed reconnect counts against the limit of five, the failed send included.
    EXPECT_EQ(net.connects - attempts, 4);
    EXPECT_EQ(main.notices.back(), "服务器重连失败,重新登录！");
    main.closeNotices();
    EXPECT_EQ(main.restarts, 1);
    engine.disPose();
    main.closeNotices();
    EXPECT_EQ(main.restarts, 1);
}

TEST_F(EngineFixture, AReconnectResendsWithoutRunningTheCompletion) {
    int completions = 0;
    Request r;
    r.action = 2016;
    r.resendable = true;
    r.handler = [](Reply& reply) { reply.complete(); };
    r.done.none = [&] { ++completions; };
    net.open = false;
    engine.send(r);
    const auto payload = writer.postData();
    net.accept();
    ASSERT_EQ(net.written.size(), 1u);
    EXPECT_EQ(net.payload(0), payload);
    net.deliver(framed(ReplyBuilder(2016).build()));
    EXPECT_EQ(completions, 0);
}

TEST_F(EngineFixture, StaleEntriesOfTheSameActionAreDropped) {
    std::vector<int> seen;
    engine.send(counting(2016, seen));
    clockMs += 9500;
    engine.send(counting(2016, seen));
    EXPECT_EQ(engine.outstanding(), 1u);
}

TEST_F(EngineFixture, ALostReplyHoldsTheOverlayOnlyUntilItIsStale) {
    std::vector<int> seen;
    engine.send(counting(2016, seen));  // its reply never comes
    engine.send(counting(2013, seen));
    net.deliver(framed(ReplyBuilder(2013).i32(1).build()));
    EXPECT_TRUE(main.waitUp) << "the first request may still be answered";
    // Past the stale time the lost request no longer keeps the overlay over
    // every reply that does come.
    clockMs += SessionEngine::kStaleMs + 500;
    engine.send(counting(2013, seen));
    EXPECT_TRUE(main.waitUp);
    net.deliver(framed(ReplyBuilder(2013).i32(2).build()));
    EXPECT_FALSE(main.waitUp);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(EngineFixture, AReadErrorSetsNeedResendExceptForTheGemWorkshop) {
    std::vector<int> seen;
    engine.send(counting(2016, seen));
    net.deliver(framed(ReplyBuilder(2016).build()));
    EXPECT_TRUE(engine.needResend());
    engine.send(counting(3051, seen));
    EXPECT_FALSE(engine.needResend());
    net.deliver(framed(ReplyBuilder(3051).build()));
    EXPECT_FALSE(engine.needResend());
}

TEST_F(EngineFixture, AFaultInAHandlerEndsOnlyThatReply) {
    Request bad;
    bad.action = 2016;
    bad.handler = [](Reply& reply) { reply.in().recordEnd(); };
    engine.send(bad);
    std::vector<int> seen;
    engine.send(counting(2013, seen));
    auto bytes = framed(ReplyBuilder(2016).build());
    auto next = framed(ReplyBuilder(2013).i32(4).build());
    bytes.insert(bytes.end(), next.begin(), next.end());
    net.deliver(bytes);
    EXPECT_EQ(seen, std::vector<int>{4});
}
