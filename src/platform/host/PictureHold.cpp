/*
 * Decides after each draw whether the frame goes to the screen, with since_ and spent_ carrying
 * one wait from its first incomplete frame to the next whole one.
 */
#include "platform/host/PictureHold.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace orl {

bool PictureHold::show(int missing, double nowMs) {
    if (missing > 0 && since_ < 0) {
        since_ = nowMs;
        firstMissing_ = missing;
    }
    // With a first miss at 1000 ms, a draw at 1249 is held, and one at 1250 is shown incomplete
    // and sets spent_, which lets later incomplete frames through.
    if (missing > 0 && !spent_ && nowMs - since_ < kMaxMs) {
        ++counts_.held;
        return false;
    }
    // Shown: whole, or the bound has run out.
    ++counts_.shown;
    if (since_ >= 0 && !spent_) counts_.longestHoldMs = std::max(counts_.longestHoldMs, nowMs - since_);
    if (missing > 0) {
        ++counts_.shownMissing;
        spent_ = true;
        return true;
    }
    if (since_ >= 0) {
        const double waited = nowMs - since_;
        ++counts_.waits;
        counts_.longestWaitMs = std::max(counts_.longestWaitMs, waited);
        log::info("window: a frame's pictures came {:.0f} ms after its first draw ({} draws left out at first{})",
                  waited, firstMissing_, spent_ ? "; shown without them meanwhile" : "");
    }
    since_ = -1;
    spent_ = false;
    return true;
}

}  // namespace orl
