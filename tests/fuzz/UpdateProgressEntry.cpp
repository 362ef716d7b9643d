/*
 * Parses the input as a version file, plans an update from several stored versions and checks the
 * progress arithmetic on each plan. A broken rule calls __builtin_trap, so the fuzzer sees a crash
 * and keeps the input.
 */
#include "fuzz/UpdateProgressEntry.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/io/Xml.h"
#include "shell/VersionFile.h"

namespace orl::fuzz {

namespace {
// The share that the line shows, read back from its end.
long shownPercent(const std::string& line) {
    // The share follows the last double space, and strtol stops at the first character that is no
    // digit: a line ending in "  50%" gives 50.
    const auto gap = line.rfind("  ");
    if (gap == std::string::npos) __builtin_trap();
    return std::strtol(line.c_str() + gap + 2, nullptr, 10);
}
}  // namespace

int updateProgressInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto doc = XmlDocument::parse(text, "fuzz version file");
    if (!doc) return 0;
    for (const char* stored : {"", "1.0.0", "9.9.99"}) {
        const shell::UpdatePlan plan = shell::planUpdate(*doc, stored);
        if (!plan.badSize.empty()) continue;  // the launcher stops before any arithmetic
        if (plan.totalMb < 0 || plan.totalMb > shell::kMaxUpdateMb) __builtin_trap();
        const std::int64_t kb = shell::totalKbOf(plan);
        if (kb < 0) __builtin_trap();
        // The sign was checked just before, so the cast keeps the value.
        const std::uint64_t total = static_cast<std::uint64_t>(kb) * 1024;
        // The largest value stands for far more bytes than the plan holds, where a plain
        // multiplication by 100 would wrap.
        for (std::uint64_t bytes :
             {std::uint64_t{0}, std::uint64_t{1}, total / 2, total, std::numeric_limits<std::uint64_t>::max()}) {
            const long percent = shownPercent(shell::progressLine(bytes, kb));
            if (percent < 0) __builtin_trap();
            // The whole total always reads 100%, never a wrapped share.
            if (bytes == total && kb > 0 && percent != 100) __builtin_trap();
        }
    }
    return 0;
}

}  // namespace orl::fuzz
