#pragma once
// What a picture's pixels allow the renderer, read while they are in memory:
// which texels are opaque (all, none, or a map of them), where a 3×3 block of
// opaque white lies (solid colour is drawn from it), and where texels repeat
// along a row or a column (a piece stretched along such runs shows one colour
// there, sampled smoothly or not). Rows are handed out one at a time, so that
// pixels held in bands are read without first being joined.

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace orl {

// Premultiplied opaque white as packed RGBA: a quad of this colour draws its
// picture untinted, and a block of it in a texture serves solid colour.
inline constexpr std::uint32_t kUntinted = 0xFFFFFFFF;

// The runs of two or more equal texels along each line (rows, or columns) of a
// picture. Empty when the picture has so many that keeping them would cost more
// than they are worth.
struct EqualRuns {
    std::vector<std::uint32_t> first;  // each line's first run in runs, and the end
    std::vector<std::uint16_t> runs;   // pairs: the run's first texel and its end

    bool empty() const { return first.empty(); }
    // Whether every line of [line0, line1) holds one run over [from, to).
    bool cover(int line0, int line1, int from, int to) const;
};

struct PixelFacts {
    bool opaque = false;  // every texel
    // One bit a texel, rows of whole words: set where the texel is opaque. Kept
    // for pictures opaque in part only (all and none need no map).
    std::vector<std::uint64_t> opaqueBits;
    int opaqueWords = 0;  // words a row
    int whiteX = -1;      // the middle of the first white block, or -1
    int whiteY = -1;
    EqualRuns rows, columns;  // runs of equal texels along rows and along columns
};

// Finds the runs of equal texels of a picture's rows and columns (PixelFacts.cpp).
void readEqualRuns(int width, int height, const std::function<const std::uint8_t*(int)>& row, PixelFacts& facts);

// row(y): the first byte of row y, width × 4 bytes of premultiplied RGBA.
// runs: whether to look for runs of equal texels (not for pixels that change).
template <class RowFn>
PixelFacts readPixelFacts(int width, int height, RowFn row, bool runs = true) {
    PixelFacts facts;
    if (width <= 0 || height <= 0) return facts;
    auto white = [&](int x, int y) {
        std::uint32_t p;
        std::memcpy(&p, row(y) + static_cast<std::size_t>(x) * 4, 4);
        return p == kUntinted;
    };
    const auto words = (static_cast<std::size_t>(width) + 63) / 64;
    std::vector<std::uint64_t> bits(words * static_cast<std::size_t>(height));
    bool all = true, any = false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* r = row(y);
        std::uint64_t* out = bits.data() + static_cast<std::size_t>(y) * words;
        for (int x = 0; x < width; ++x) {
            if (r[static_cast<std::size_t>(x) * 4 + 3] == 0xFF) {
                out[x / 64] |= std::uint64_t{1} << (x % 64);
                any = true;
            } else {
                all = false;
            }
        }
    }
    facts.opaque = all;
    if (any && !all) {
        facts.opaqueBits = std::move(bits);
        facts.opaqueWords = static_cast<int>(words);
    }
    if (runs) readEqualRuns(width, height, row, facts);
    // Rows are walked for three whites in a row, then the rows around them.
    for (int y = 1; y + 1 < height; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) {
            run = white(x, y) ? run + 1 : 0;
            if (run < 3) continue;
            const int mx = x - 1;
            if (white(mx - 1, y - 1) && white(mx, y - 1) && white(mx + 1, y - 1) && white(mx - 1, y + 1) &&
                white(mx, y + 1) && white(mx + 1, y + 1)) {
                facts.whiteX = mx;
                facts.whiteY = y;
                return facts;
            }
        }
    }
    return facts;
}

}  // namespace orl
