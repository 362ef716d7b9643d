/*
 * Tunes glibc's heap so that freed memory returns to the system; with another C library nothing is
 * changed and giveBackFreedHeap() reports false.
 */
#include "platform/core/Memory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orl::memory {

void returnLargeBlocksToSystem() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Setting the threshold also stops the allocator from moving it.
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlock));
#endif
    });
}

bool giveBackFreedHeap(bool always) {
#if defined(__GLIBC__)
    if (!always && mallinfo2().fordblks < kFreeHeapToGiveBack) return false;
    malloc_trim(0);
    return true;
#else
    (void)always;
    return false;
#endif
}

void afterSteps(int steps) {
    static int counted = 0;
    counted += steps;
    if (counted < kStepsBetweenLooks) return;
    // Any excess is dropped: 58 counted plus 6 gives 64, one look, then 0.
    counted = 0;
    giveBackFreedHeap();
}

}  // namespace orl::memory
