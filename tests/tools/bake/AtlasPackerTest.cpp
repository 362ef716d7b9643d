// The atlas packer: frames never overlap, trimming keeps the offsets that put a
// picture back where it was, and the result does not depend on the order of adds.

#include <gtest/gtest.h>

#include "Atlas.h"
#include "Error.h"

using namespace orl::bake;

namespace {

// A w × h picture, transparent except for a block at (bx, by) of bw × bh whose
// pixels encode their own position in the block.
Image blockPicture(int w, int h, int bx, int by, int bw, int bh) {
    // The picture must start out transparent, since trimming goes by what is left clear. Block
    // pixels carry full alpha, so even the one at (0, 0), with no colour, counts as drawn; (3, 2)
    // becomes 0xff000302. With bw and bh of 0 the loops do nothing and the picture stays empty.
    Image img(w, h);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) img.at(bx + x, by + y) = 0xff000000u | std::uint32_t(x << 8 | y);
    }
    return img;
}

// w and h are the full picture, bx, by, bw and bh the drawn block within it, which is also the
// frame that trimming should find.
struct Case {
    const char* name;
    int w, h, bx, by, bw, bh;
};

// Shapes that strain trimming and placing: very wide, very tall, nothing to trim, a single pixel
// in the last corner, nothing drawn at all, and one much larger than the rest.
const Case kCases[] = {
    {"wide", 300, 40, 10, 5, 270, 20},    {"tall", 30, 400, 3, 20, 20, 350},  {"full", 64, 64, 0, 0, 64, 64},
    {"corner", 50, 50, 49, 49, 1, 1},     {"middle", 90, 70, 30, 20, 25, 31}, {"empty", 16, 16, 0, 0, 0, 0},
    {"big", 900, 700, 100, 50, 700, 600},
};

}  // namespace

TEST(AtlasPacker, FramesDoNotOverlapAndKeepTheirTrimOffsets) {
    AtlasPacker packer;
    for (const auto& c : kCases) packer.add(c.name, blockPicture(c.w, c.h, c.bx, c.by, c.bw, c.bh));
    // Forty small pictures fill the gaps between the large ones. The blocks always fit: at most 6
    // + 28 = 34 of 40 across and 4 + 12 = 16 of 30 down.
    for (int i = 0; i < 40; ++i)
        packer.add("small" + std::to_string(i), blockPicture(40, 30, i % 7, i % 5, 20 + i % 9, 12));
    auto pages = packer.pack();
    // One page is needed for the comparison below, which sets every frame against all later ones
    // on the same page.
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    ASSERT_EQ(page.frames.size(), std::size(kCases) + 40);
    for (std::size_t i = 0; i < page.frames.size(); ++i) {
        const auto& a = page.frames[i].rect;
        // Frames start at 1 or more, which keeps a free pixel at the left and top edge of the
        // page.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.w, page.image.width());
        EXPECT_LE(a.y + a.h, page.image.height());
        for (std::size_t j = i + 1; j < page.frames.size(); ++j) {
            const auto& b = page.frames[j].rect;
            // Two frames are apart if a gap of at least two pixels lies between them in one
            // direction. A frame at x 1 with width 20 ends before 21, so its neighbour on the
            // right may start at 23.
            bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
            EXPECT_TRUE(apart) << page.frames[i].name << " touches " << page.frames[j].name;
        }
    }
    for (const auto& c : kCases) {
        // Frames are looked up by name because the packer promises no order of its own.
        auto it =
            std::find_if(page.frames.begin(), page.frames.end(), [&](const AtlasFrame& f) { return f.name == c.name; });
        ASSERT_NE(it, page.frames.end());
        EXPECT_EQ(it->fullWidth, c.w) << c.name;
        EXPECT_EQ(it->fullHeight, c.h) << c.name;
        // There is no block to compare for the empty picture, so its offsets and pixels are
        // skipped once the one-pixel frame is confirmed.
        if (c.bw == 0) {
            EXPECT_EQ(it->rect.w, 1) << "an empty picture keeps a one-pixel frame";
            continue;
        }
        EXPECT_EQ(it->offsetX, c.bx) << c.name;
        EXPECT_EQ(it->offsetY, c.by) << c.name;
        EXPECT_EQ(it->rect.w, c.bw) << c.name;
        EXPECT_EQ(it->rect.h, c.bh) << c.name;
        // Every pixel of the block landed where the frame says.
        for (int y = 0; y < c.bh; y += 7) {
            // Steps of 7 sample the block on a grid, which is enough to notice a shifted or turned
            // copy without reading the big one in full.
            for (int x = 0; x < c.bw; x += 7) {
                ASSERT_EQ(page.image.at(it->rect.x + x, it->rect.y + y), 0xff000000u | std::uint32_t(x << 8 | y))
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(AtlasPacker, SamePicturesGiveTheSamePagesInAnyOrder) {
    AtlasPacker forward, backward;
    for (const auto& c : kCases) forward.add(c.name, blockPicture(c.w, c.h, c.bx, c.by, c.bw, c.bh));
    // The same pictures under the same names, added from the last to the first.
    for (auto it = std::rbegin(kCases); it != std::rend(kCases); ++it) {
        backward.add(it->name, blockPicture(it->w, it->h, it->bx, it->by, it->bw, it->bh));
    }
    auto a = forward.pack(), b = backward.pack();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t p = 0; p < a.size(); ++p) {
        ASSERT_EQ(a[p].image.width(), b[p].image.width());
        ASSERT_EQ(a[p].image.height(), b[p].image.height());
        // Compares the pixels of both pages. The sizes must have been asserted equal before, as
        // the length is taken from the first page alone and would otherwise run past the second.
        EXPECT_TRUE(std::equal(a[p].image.data(), a[p].image.data() + a[p].image.width() * a[p].image.height(),
                               b[p].image.data()));
    }
}

TEST(AtlasPacker, SpillsOntoMorePagesAndRejectsWhatCannotFit) {
    AtlasPacker packer;
    // Pages grow tall before a second one starts: four slabs to a page.
    for (int i = 0; i < 6; ++i) packer.add("slab" + std::to_string(i), blockPicture(1500, 900, 0, 0, 1500, 900));
    auto pages = packer.pack();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].frames.size(), 4u);
    // Above 2048 shows that the page really grew in height before another was begun.
    EXPECT_GT(pages[0].image.height(), 2048);
    for (const auto& p : pages) EXPECT_LE(p.image.height(), 4096);
    for (const auto& p : pages) EXPECT_LE(p.image.width(), 2048);

    AtlasPacker tooBig;
    try {
        // The block fills the whole width, so trimming cannot bring 2100 under 2048. The refusal
        // comes from add() itself, where the picture's name is at hand, and not later from pack().
        tooBig.add("giant", blockPicture(2100, 10, 0, 0, 2100, 10));
        FAIL() << "a picture wider than a page was accepted";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("giant"), std::string::npos);
    }
}
