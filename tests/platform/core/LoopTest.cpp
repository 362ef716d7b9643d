#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"

using namespace orl;

namespace {
struct LoopFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
};
}  // namespace

TEST_F(LoopFixture, TimerFiresOnPeriodAndStartDoesNotReset) {
    int ticks = 0;
    Timer t(100, 0, [&] { ++ticks; });
    t.start();
    loop.runFor(90);
    t.start();  // running: must not push the next tick back
    loop.runFor(20);
    EXPECT_EQ(ticks, 1);
    t.setDelay(300);
    loop.runFor(250);
    EXPECT_EQ(ticks, 1);
    loop.runFor(60);
    EXPECT_EQ(ticks, 2);
}

// Game time is the frame count times the step: however long the game has run,
// a period lands on the same frame, and runFor takes the same number of steps.
TEST(Loop, PeriodsLandOnTheSameFrameHoweverLongTheGameHasRun) {
    for (const int startFrame : {0, 7, 1930, 5000, 250'000}) {
        SCOPED_TRACE(startFrame);
        VirtualClock clock;
        Loop loop{clock};
        for (int i = 0; i < startFrame; ++i) loop.step();
        EXPECT_DOUBLE_EQ(loop.now(), startFrame * Loop::kStepMs);
        const std::uint64_t from = loop.frame();
        std::vector<std::uint64_t> fired;
        Timer t(2000, 0, [&] { fired.push_back(loop.frame() - from); });
        t.start();
        loop.runFor(6000);
        EXPECT_EQ(loop.frame() - from, 360u);
        loop.runFor(2000);
        EXPECT_EQ(fired, (std::vector<std::uint64_t>{120, 240, 360, 480}));
    }
}

TEST_F(LoopFixture, RepeatCountCompletesOnce) {
    int ticks = 0, done = 0;
    Timer t(50, 3, [&] { ++ticks; });
    t.onComplete([&] { ++done; });
    t.start();
    loop.runFor(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.running());
}

TEST_F(LoopFixture, PostedWorkNeverRunsInsideTheCaller) {
    bool ran = false;
    loop.post([&] { ran = true; });
    EXPECT_FALSE(ran);
    loop.step();
    EXPECT_TRUE(ran);
}

TEST_F(LoopFixture, ErrorInOneEventEndsOnlyThatEvent) {
    int after = 0;
    loop.post([] { throw std::runtime_error("boom"); });
    loop.post([&] { ++after; });
    Timer t(10, 2, [] { throw std::runtime_error("tick"); });
    t.start();
    loop.runFor(100);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(t.currentCount(), 2);
}

TEST_F(LoopFixture, CompletionAfterOwnersEndDoesNothing) {
    int calls = 0;
    std::function<void()> completion;
    Handle<Owner> handle;
    {
        Owner owner;
        handle = owner.handle();
        completion = owner.whileAlive([&] { ++calls; });
        owner.after(100, [&] { ++calls; });
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
    completion();
    loop.runFor(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(LoopFixture, TimerReleasingItsOwnerInsideItsTick) {
    auto owner = std::make_unique<Owner>();
    int ticks = 0;
    Timer& t = owner->makeTimer(20, 0, [&] {
        ++ticks;
        owner.reset();
    });
    t.start();
    loop.runFor(200);
    EXPECT_EQ(ticks, 1);
}

TEST(Signal, ReceiverEndedDuringDispatchIsNotCalled) {
    Signal<int> s;
    int a = 0, b = 0;
    Subscription second;
    Subscription first = s.connect([&](int v) {
        a += v;
        second.reset();
    });
    second = s.connect([&](int v) { b += v; });
    s.emit(2);
    s.emit(3);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
}

// A receiver that outlives its signal (a client pumped by a loop that is gone)
// must read as ended, or it never joins the next one; a copy of the signal that
// still shares the receiver keeps it.
TEST(Signal, ASubscriptionReadsAsEndedOnceItsSignalIsGone) {
    Subscription kept, shared;
    int calls = 0;
    auto copy = std::make_unique<Signal<>>();
    {
        Signal<> gone;
        shared = gone.connect([&] { ++calls; });
        *copy = gone;
        kept = gone.connect([] {});
        gone.emit();
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    EXPECT_TRUE(shared.connected());
    copy->emit();
    EXPECT_EQ(calls, 2);
    copy.reset();
    EXPECT_FALSE(shared.connected());
}

TEST_F(LoopFixture, OtherThreadsPostIntoTheNextStepInOrder) {
    std::vector<int> ran;
    std::thread worker([&, mailbox = loop.mailbox()] {
        for (int i = 0; i < 100; ++i) mailbox->post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    loop.step();
    ASSERT_EQ(ran.size(), 100u);
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));

    // A worker that outlives its loop posts into nothing.
    std::shared_ptr<Mailbox> kept;
    {
        VirtualClock other;
        Loop gone(other);
        kept = gone.mailbox();
    }
    kept->post([&] { ran.clear(); });
    EXPECT_TRUE(kept->take().empty());
}
