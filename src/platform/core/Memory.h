#pragma once
// How the program's heap treats large blocks. Pictures, their decoded pixels and
// read-back frames are megabytes each and come and go with screens; once freed
// they must go back to the system, not stay in the heap for the next one (the C
// library's allocator otherwise raises its threshold for separately mapped
// blocks after the first large free, and the heap then keeps what screens let go).

#include <cstddef>

namespace orl::memory {

// Blocks of at least this size are mapped on their own and unmapped when freed.
inline constexpr std::size_t kLargeBlock = 256u << 10;

// Fixes that threshold for the whole process; later calls change nothing.
void returnLargeBlocksToSystem();

// Free heap past which whole free pages inside the heap go back to the system:
// what a closed screen let go of among blocks still in use stays in the heap
// otherwise, and the next screen's peak comes on top of it.
inline constexpr std::size_t kFreeHeapToGiveBack = 8u << 20;
// Logic steps between two looks at the free heap (once a second at 60 steps).
inline constexpr int kStepsBetweenLooks = 60;

// Gives the heap's free pages back when it holds more than kFreeHeapToGiveBack
// free (or at all, when always); true when it did.
bool giveBackFreedHeap(bool always = false);
// Counts logic steps, looking at the free heap every kStepsBetweenLooks of them.
// Hosts call it from the thread that runs the loop.
void afterSteps(int steps);

}  // namespace orl::memory
