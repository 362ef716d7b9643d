/*
 * Keeps one process-wide atomic counter per kind of object; added() and removed() move it by one,
 * and now() copies the four into a plain struct for comparing or printing.
 */
#include "platform/core/LiveCounts.h"

#include <fmt/format.h>

#include <array>

namespace orl {

namespace {
std::array<std::atomic<std::int64_t>, static_cast<std::size_t>(live::Kind::Count)> counts{};

std::int64_t read(live::Kind kind) {
    return counts[static_cast<std::size_t>(kind)].load(std::memory_order_relaxed);
}
}  // namespace

namespace live {

void added(Kind kind) {
    counts[static_cast<std::size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
}

void removed(Kind kind) {
    counts[static_cast<std::size_t>(kind)].fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace live

LiveCounts LiveCounts::now() {
    // The order here must follow the fields of LiveCounts, since they are filled by position.
    return {read(live::Kind::Node), read(live::Kind::Timer), read(live::Kind::Listener), read(live::Kind::Texture)};
}

std::string LiveCounts::describe() const {
    return fmt::format("nodes {}, timers {}, listeners {}, textures {}", nodes, timers, listeners, textures);
}

}  // namespace orl
