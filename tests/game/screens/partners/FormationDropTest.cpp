// Where a partner dragged on the formation grid lands in the order.
#include <gtest/gtest.h>

#include "screens/partners/partner/NewBuzhen.h"

using namespace orl::game;
using orl::Point;

// Targets count from 0 and are held at n - 1, so the same drop means different places for
// different orders: far below a full grid of 35 gives 34, an open slot with 3 partners gives 2,
// and a lone partner stays at 0.
TEST(FormationDrop, TheSlotCornerChoosesThePlaceAndEverythingPastTheLastPartnerMeansLast) {
    constexpr double kShift = 4;  // a pressed slot stands this far left of its place
    // Corners come from slotCorner, so these cases follow the grid if its layout moves. Index 34
    // is the last of 35 slots.
    const Point third = NewBuzhen::slotCorner(3), eighth = NewBuzhen::slotCorner(8), last = NewBuzhen::slotCorner(34);
    const struct {
        const char* what;
        double x, y;
        int n, target;
    } cases[] = {
        {"released where pressed, column 3", third.x - kShift, third.y, 35, 3},
        {"released where pressed, row 1", eighth.x - kShift, eighth.y, 35, 8},
        {"released where pressed, the last slot", last.x - kShift, last.y, 35, 34},
        {"the far left of the first row is the front", 5, 38, 35, 0},
        {"the pressed first slot stays first", 1, 38, 35, 0},
        {"an edge in the last column's right half goes to the next row", 610, 38, 35, 7},
        {"less than a row above the grid is the first row", third.x - kShift, -60, 35, 3},
        {"far above the grid stays in the order", third.x - kShift, -400, 35, 3},
        {"below the grid is last, also with a full grid", 305, 38 + 5 * 105, 35, 34},
        {"far below the grid is last", 105, 2000, 35, 34},
        {"an open slot is last", 305, 143, 3, 2},
        {"a lone partner stays first", 505, 353, 1, 0},
    };
    // EXPECT lets the loop go on after a mismatch, and the label tells which case failed.
    for (const auto& c : cases) EXPECT_EQ(NewBuzhen::dropTarget(c.x, c.y, c.n), c.target) << c.what;
}
