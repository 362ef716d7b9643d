// Which replies reset the failure counters: most do, while the account refresh,
// the VIP gifts, the recharge credit, the mail and the event claims leave them
// to their completion, as the guild's replies do.
#include "game/protocol/SocketFixture.h"

using namespace orl::game;
using namespace orl::game::test;

TEST_F(SocketFixture, SomeRepliesLeaveTheFailureCountersToTheirCompletion) {
    struct Case {
        int action;
        std::function<void(GameSocket&)> send;
        bool keeps;
    };
    const Case cases[] = {
        {2120, [](GameSocket& g) { g.send_Action2120([] {}); }, true},
        {9102, [](GameSocket& g) { g.send_Action9102([] {}); }, true},
        {9997, [](GameSocket& g) { g.send_Action9997_search([](const std::string&) {}); }, true},
        {9005, [](GameSocket& g) { g.send_Action9005([] {}); }, true},
        {2998, [](GameSocket& g) { g.send_Action2998([] {}); }, true},
        {2999, [](GameSocket& g) { g.send_Action2999([](const std::string&) {}, "A8"); }, true},
        {2016, [](GameSocket& g) { g.send_Action2016_enter([] {}); }, false},
        {9101, [](GameSocket& g) { g.send_Action9101([](const std::string&) {}, "X"); }, false},
        {2017, [](GameSocket& g) { g.send_Action2017([] {}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        restart();
        // A write that fails counts one reconnect; the reconnect succeeds.
        net.open = false;
        s().send_Action2020([] {});
        ASSERT_EQ(s().engine().chonglianTimes(), 1);
        net.accept();
        c.send(s());
        reply(ReplyBuilder(c.action).result(1));
        EXPECT_EQ(s().engine().chonglianTimes(), c.keeps ? 1 : 0);
    }
}

TEST_F(SocketFixture, AMailReplyThatDoesNotCompleteKeepsTheResendCount) {
    const Bytes broken = {0, 0, 0, 0, 5, 0, 0, 0};
    s().send_Action9005([] {});
    net.deliver(broken);
    ASSERT_EQ(s().engine().packageTime(), 1);  // the list is asked again
    reply(ReplyBuilder(9005).result(1));       // a refusal: no completion
    EXPECT_EQ(s().engine().packageTime(), 1);
    s().send_Action9005([] {});
    reply(ReplyBuilder(9005).i32(0));  // an empty list completes
    EXPECT_EQ(s().engine().packageTime(), 0);
}
