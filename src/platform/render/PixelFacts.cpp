#include "platform/render/PixelFacts.h"

#include <algorithm>

namespace orl {

namespace {
// Runs shorter than this are not kept: a stretched piece samples at least this
// many texels along its stretch, and short runs are the many in detailed art.
constexpr int kShortestRun = 6;
// At most one run for every this many texels is kept, for rows and for columns
// each (or this many, for a small picture).
constexpr std::size_t kTexelsPerRun = 32;
constexpr std::size_t kFewestKept = 1024;

std::uint32_t texel(const std::uint8_t* row, int x) {
    std::uint32_t p;
    std::memcpy(&p, row + static_cast<std::size_t>(x) * 4, 4);
    return p;
}
}  // namespace

bool EqualRuns::cover(int line0, int line1, int from, int to) const {
    if (empty() || line0 < 0 || line1 + 1 > static_cast<int>(first.size()) || line0 >= line1 || from >= to)
        return false;
    for (int l = line0; l < line1; ++l) {
        const std::uint16_t* begin = runs.data() + std::size_t{first[static_cast<std::size_t>(l)]} * 2;
        const std::size_t count = first[static_cast<std::size_t>(l) + 1] - first[static_cast<std::size_t>(l)];
        // The last run that starts at or before from.
        std::size_t lo = 0, hi = count;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (begin[mid * 2] <= from)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == 0 || begin[(lo - 1) * 2 + 1] < to) return false;
    }
    return true;
}

void readEqualRuns(int width, int height, const std::function<const std::uint8_t*(int)>& row, PixelFacts& facts) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return;
    const std::size_t most =
        std::max(kFewestKept, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) / kTexelsPerRun);
    EqualRuns& rows = facts.rows;
    rows.first.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height && rows.runs.size() / 2 <= most; ++y) {
        rows.first.push_back(static_cast<std::uint32_t>(rows.runs.size() / 2));
        const std::uint8_t* r = row(y);
        int start = 0;
        for (int x = 1; x <= width; ++x) {
            if (x < width && texel(r, x) == texel(r, start)) continue;
            if (x - start >= kShortestRun) {
                rows.runs.push_back(static_cast<std::uint16_t>(start));
                rows.runs.push_back(static_cast<std::uint16_t>(x));
            }
            start = x;
        }
    }
    if (rows.runs.size() / 2 > most)
        rows = {};
    else
        rows.first.push_back(static_cast<std::uint32_t>(rows.runs.size() / 2));
    // Columns: each column's open run, closed where a texel differs from the one
    // above; the runs found (column, first, end) are then sorted by column.
    std::vector<std::uint16_t> open(static_cast<std::size_t>(width), 0);
    std::vector<std::uint16_t> found;
    auto close = [&](std::size_t x, int end) {
        if (end - open[x] < kShortestRun) return;
        found.insert(found.end(), {static_cast<std::uint16_t>(x), open[x], static_cast<std::uint16_t>(end)});
    };
    for (int y = 1; y < height && found.size() / 3 <= most; ++y) {
        const std::uint8_t* above = row(y - 1);
        const std::uint8_t* here = row(y);
        for (int x = 0; x < width; ++x)
            if (texel(here, x) != texel(above, x)) {
                close(static_cast<std::size_t>(x), y);
                open[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(y);
            }
    }
    for (std::size_t x = 0; x < open.size(); ++x) close(x, height);
    const std::size_t count = found.size() / 3;
    if (count > most) return;
    EqualRuns& columns = facts.columns;
    columns.first.assign(static_cast<std::size_t>(width) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++columns.first[std::size_t{found[i * 3]} + 1];
    for (std::size_t x = 1; x < columns.first.size(); ++x) columns.first[x] += columns.first[x - 1];
    // Runs of one column were found top down, so each column's stay in order.
    columns.runs.resize(count * 2);
    std::vector<std::uint32_t> next(columns.first.begin(), columns.first.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = next[found[i * 3]]++;
        columns.runs[at * 2] = found[i * 3 + 1];
        columns.runs[at * 2 + 1] = found[i * 3 + 2];
    }
}

}  // namespace orl
