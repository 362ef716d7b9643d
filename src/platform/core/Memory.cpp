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

}  // namespace orl::memory
