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

}  // namespace orl::memory
