/*
 * Checks the display tree: who owns a node, when it is released, which node a touch reaches and
 * how sizes follow from children. Each test builds nodes under the stage's root, then feeds
 * touches straight into the stage or advances the loop on a virtual clock, so no real time passes.
 * Several tests release a node from inside its own callback, where a premature free would leave
 * running code on dead memory.
 */
#include <gtest/gtest.h>

#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

using namespace orl;

namespace {
struct NodeFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;

    // Began and Ended share the touch id 1 and the position, which makes them one complete press.
    void tap(Point p) {
        stage.touch(TouchEvent::Phase::Began, 1, p);
        stage.touch(TouchEvent::Phase::Ended, 1, p);
    }
};

// A node with a fixed content size, so that hits and widths can be worked out by hand.
struct Box : Node {
    Box(double w, double h) : w_(w), h_(h) {}
    Rect contentBounds() const override { return {0, 0, w_, h_}; }
    double w_, h_;
};
}  // namespace

TEST_F(NodeFixture, ReleaseInsideOwnClickIsSafeAndMemoryGoesAtFrameEnd) {
    auto& box = stage.root().add<Box>(100, 100);
    // The handle reads as empty as soon as the box is released, even while the box's own callback
    // is still running.
    auto handle = box.handle<Box>();
    int clicks = 0;
    box.listen(box.touch(), [&](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        ++clicks;
        box.disPose();
        box.disPose();  // idempotent
        EXPECT_EQ(box.parent(), nullptr);
        EXPECT_FALSE(handle);
    });
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stage.root().numChildren(), 0);
    // A step lets the end of the frame pass; the second tap then shows that the released box no
    // longer reacts.
    loop.step();
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(NodeFixture, ReleaseInsideOwnTimer) {
    auto& box = stage.root().add<Box>(10, 10);
    int ticks = 0;
    // The timer repeats without end, so the single tick comes from the release alone: 500 ms would
    // have room for many.
    box.makeTimer(50, 0,
                  [&] {
                      ++ticks;
                      box.disPose();
                  })
        .start();
    loop.runFor(500);
    EXPECT_EQ(ticks, 1);
}

TEST_F(NodeFixture, TouchIsCapturedAndBubbles) {
    auto& parent = stage.root().add<Node>();
    auto& child = parent.add<Box>(50, 50);
    child.moveTo(10, 10);
    std::vector<std::string> seen;
    child.listen(child.touch(),
                 [&](TouchEvent& e) { seen.emplace_back(e.phase == TouchEvent::Phase::Moved ? "c-move" : "c"); });
    parent.listen(parent.touch(), [&](TouchEvent&) { seen.emplace_back("p"); });
    stage.touch(TouchEvent::Phase::Began, 1, {20, 20});
    stage.touch(TouchEvent::Phase::Moved, 1, {500, 900});  // off the child: still captured
    stage.touch(TouchEvent::Phase::Ended, 1, {500, 900});
    // Each phase reaches the child first and then its parent, including the move and the end far
    // outside the child.
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "p", "c-move", "p", "c", "p"}));
}

TEST_F(NodeFixture, DragSurvivesReleaseOfTheNodeItBeganOn) {
    auto& list = stage.root().add<Node>();
    auto& row = list.add<Box>(100, 40);
    int listEvents = 0;
    list.listen(list.touch(), [&](TouchEvent&) { ++listEvents; });
    stage.touch(TouchEvent::Phase::Began, 1, {5, 5});
    // The row has gone before the move arrives, yet the list must still see the rest of the drag:
    // began, moved and ended make 3.
    row.disPose();  // the list recycles its rows mid-drag
    stage.touch(TouchEvent::Phase::Moved, 1, {5, 30});
    stage.touch(TouchEvent::Phase::Ended, 1, {5, 30});
    EXPECT_EQ(listEvents, 3);
}

TEST_F(NodeFixture, HitTestsUseBoundsAndClip) {
    auto& clip = stage.root().add<Node>();
    clip.setClipRect(Rect{0, 0, 100, 100});
    auto& inner = clip.add<Box>(300, 300);
    inner.alpha = 0;  // alpha does not matter to hits
    EXPECT_EQ(stage.hitTest({50, 50}), &inner);
    EXPECT_EQ(stage.hitTest({150, 50}), nullptr);
    // Unlike alpha, this flag takes the node out of hit testing; the parent has no content of its
    // own to be hit instead.
    inner.touchable = false;
    EXPECT_EQ(stage.hitTest({50, 50}), nullptr);
}

TEST_F(NodeFixture, AddingAChildDetachesItFromItsOldParent) {
    auto& a = stage.root().add<Node>();
    auto& b = stage.root().add<Node>();
    auto& c = a.add<Box>(1, 1);
    b.adopt(c);
    EXPECT_EQ(a.numChildren(), 0);
    EXPECT_EQ(c.parent(), &b);
}

TEST_F(NodeFixture, BorrowedNodeGoesHomeWhenBorrowerIsReleased) {
    auto& shelf = stage.root().add<Node>();
    auto& shared = shelf.add<Box>(10, 10);
    // With a home set, releasing the borrower hands the node back rather than releasing it along
    // with the borrower's children.
    shared.setHome(&shelf);
    auto& screen = stage.root().add<Node>();
    screen.adopt(shared);
    screen.disPose();
    loop.step();
    EXPECT_EQ(shared.parent(), &shelf);
    EXPECT_FALSE(shared.disposed());
}

TEST_F(NodeFixture, SizeComesFromChildrenAndIsSetByScaling) {
    auto& n = stage.root().add<Node>();
    // The offset of 20 does not add to the width, which spans the child's extent from 20 to 120.
    n.add<Box>(100, 50).moveTo(20, 0);
    EXPECT_DOUBLE_EQ(n.width(), 100);
    n.setWidth(200);
    // The content is 100 wide, so a width of 200 is reached by a scale of 2.
    EXPECT_DOUBLE_EQ(n.scaleX, 2);
    n.scaleX = -1;  // mirrored
    // Width uses the size of the scale without its sign, so mirroring does not make it negative.
    EXPECT_DOUBLE_EQ(n.width(), 100);
}

TEST_F(NodeFixture, EveryFrameRunsOnlyOnStage) {
    auto detached = std::make_unique<Node>();
    int frames = 0;
    detached->everyFrame([&] { ++frames; });
    loop.runFor(100);
    EXPECT_EQ(frames, 0);
    // Ownership moves to the stage, and the returned reference replaces the pointer that was moved
    // from.
    Node& n = stage.root().addChild(std::move(detached));
    loop.step();
    EXPECT_EQ(frames, 1);
    n.disPose();
    loop.runFor(100);
    EXPECT_EQ(frames, 1);
}
