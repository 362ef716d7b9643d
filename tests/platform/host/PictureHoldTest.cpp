/*
 * Feeds PictureHold made-up frame times, so its rule for showing or keeping back a frame is
 * checked without a window or a real clock. The first test compares the result of show() frame by
 * frame; the second reads the totals from counts(). Each sequence needs its own PictureHold,
 * because a wait carries over from one frame to the next.
 */
#include "platform/host/PictureHold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orl;

namespace {
struct Frame {
    double atMs;
    int missing;
    bool shown;
};
struct Case {
    std::string name;
    std::vector<Frame> frames;
};
}  // namespace

// Frame by frame: what each left out, and whether the window shows it.
TEST(PictureHold, KeepsTheFrameBeforeUpToTheBoundAndOnlyOnceAWait) {
    constexpr double kMax = PictureHold::kMaxMs;
    const std::vector<Case> cases = {
        {"whole frames are shown", {{0, 0, true}, {16, 0, true}}},
        {"a frame that misses pictures is kept back until one has them",
         {{0, 0, true}, {16, 3, false}, {33, 1, false}, {50, 0, true}}},
        {"past the bound the frame is shown as it is",
         {{0, 2, false}, {kMax - 1, 2, false}, {kMax, 2, true}, {kMax + 16, 1, true}}},
        {"once spent, the wait does not start again before a whole frame",
         {{0, 1, false}, {kMax + 5, 1, true}, {kMax + 20, 3, true}, {kMax + 40, 0, true}, {kMax + 60, 1, false}}},
        {"a new wait after a whole frame gets the whole bound",
         {{0, 1, false}, {100, 0, true}, {200, 1, false}, {200 + kMax - 1, 1, false}, {200 + kMax, 1, true}}},
    };
    for (const auto& c : cases) {
        PictureHold hold;
        for (const auto& f : c.frames)
            EXPECT_EQ(hold.show(f.missing, f.atMs), f.shown) << c.name << ", at " << f.atMs << " ms";
    }
}

TEST(PictureHold, CountsWhatItHeldAndHowLongFramesWaited) {
    PictureHold hold;
    hold.show(0, 0);
    hold.show(4, 10);
    hold.show(2, 30);
    hold.show(0, 90);
    hold.show(1, 100);
    hold.show(1, 100 + PictureHold::kMaxMs);
    const auto& c = hold.counts();
    EXPECT_EQ(c.shown, 3);
    EXPECT_EQ(c.held, 3);
    EXPECT_EQ(c.shownMissing, 1);
    // Only a wait that a whole frame ended counts here: held from 10 ms, whole at 90 ms, hence the
    // 80 below. The one from 100 ms ran into the bound, so it appears in shownMissing and
    // longestHoldMs instead.
    EXPECT_EQ(c.waits, 1);
    EXPECT_DOUBLE_EQ(c.longestWaitMs, 80);
    EXPECT_DOUBLE_EQ(c.longestHoldMs, PictureHold::kMaxMs);
}
