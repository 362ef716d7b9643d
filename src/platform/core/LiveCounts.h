#pragma once
// How many nodes, timers, listeners and textures exist right now: cheap counts
// kept by their constructors and destructors, so that a leak shows as a figure
// that grows from one round of play to the next.

#include <atomic>
#include <cstdint>
#include <string>

namespace orl {

struct LiveCounts {
    std::int64_t nodes = 0;
    std::int64_t timers = 0;
    std::int64_t listeners = 0;  // connected receivers of a signal
    std::int64_t textures = 0;

    static LiveCounts now();
    bool operator==(const LiveCounts&) const = default;
    std::string describe() const;
};

namespace live {

enum class Kind { Node, Timer, Listener, Texture, Count };

// Counted by the classes themselves; relaxed atomics, as nobody orders by them.
void added(Kind kind);
void removed(Kind kind);

}  // namespace live

}  // namespace orl
