#include <gtest/gtest.h>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "screens/modes/ModeParts.h"

namespace orl::game::test {

namespace {
// A facade that flags its last reply unreadable when the test says so.
struct FlaggingLink : Owner, SocketLink {
    bool unreadable = false;
    void send_Action1008(std::function<void()>) override {}
    void send_Action2120(std::function<void()>) override {}
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return unreadable; }
};
}  // namespace

TEST(EnterReply, AsksAgainWithinTheLimitAndDrawsAUsableReplyOnceTheScreenIsBuilt) {
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    FlaggingLink link;
    GameConst::socket.set(link);
    auto& screen = stage.root().add<Node>();
    int asks = 0, draws = 0;
    ModeParts::EnterReply enter{screen, [&] { ++asks; }, [&] { ++draws; }};

    link.unreadable = true;
    for (int k = 0; k < 5; ++k) enter.answered();
    EXPECT_EQ(asks, RepeatLimit::kMaxRepeats);  // then it goes on with what the model holds
    EXPECT_EQ(draws, 0);

    // Usable replies before the screen stands wait for it, and draw once.
    link.unreadable = false;
    enter.answered();
    enter.answered();
    loop.step();
    EXPECT_EQ(draws, 0);
    enter.built();
    loop.step();
    loop.step();
    EXPECT_EQ(draws, 1);
    enter.answered();  // built: drawn at once
    EXPECT_EQ(draws, 2);

    // The usable reply began a new run of repeats.
    link.unreadable = true;
    enter.answered();
    EXPECT_EQ(asks, RepeatLimit::kMaxRepeats + 1);
    GameConst::socket.reset();
}

}  // namespace orl::game::test
