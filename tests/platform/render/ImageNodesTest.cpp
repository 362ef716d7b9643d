/*
 * Puts stretched, tiled and batched image nodes on a black screen, draws once per test and
 * compares single pixels with the colours worked out from the layout. Textures are built in code
 * from a few flat colours, so a sample point tells which part of the source landed there. The
 * first two tests turn smoothing off, which keeps neighbouring colours from mixing near the
 * sampled borders.
 */
#include "platform/core/Log.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TiledImage.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kEdge{90, 50, 20, 255};
constexpr Rgba kMiddle{240, 220, 170, 255};
}  // namespace

using ImageNodes = PixelProbe;

TEST_F(ImageNodes, Scale9KeepsItsCornersWhileStretching) {
    // 30 × 30 with an 8-pixel border.
    auto frame =
        makeTexture(30, 30, [](int x, int y) { return x < 8 || y < 8 || x >= 22 || y >= 22 ? kEdge : kMiddle; });
    auto& panel = root().add<Scale9Image>(TextureRegion::whole(frame), Rect{8, 8, 14, 14});
    panel.smooth = false;
    panel.setSize(300, 150);
    panel.moveTo(50, 50);
    // Smaller than its two borders: the borders shrink alike and nothing overlaps.
    auto& tiny = root().add<Scale9Image>(TextureRegion::whole(frame), Rect{8, 8, 14, 14});
    tiny.smooth = false;
    tiny.setSize(8, 8);
    tiny.moveTo(50, 300);
    draw();
    // The panel covers x 50 to 350, so its unstretched borders are 50 to 58 and 342 to 350. Plain
    // tenfold stretching would make them 80 wide, and the samples at 62 and 338 would show the
    // edge colour.
    EXPECT_TRUE(near(at(54, 125), kEdge));
    EXPECT_TRUE(near(at(62, 125), kMiddle));
    EXPECT_TRUE(near(at(345, 125), kEdge));
    EXPECT_TRUE(near(at(338, 125), kMiddle));
    EXPECT_TRUE(near(at(200, 54), kEdge));
    EXPECT_TRUE(near(at(200, 196), kEdge));
    EXPECT_TRUE(near(at(200, 125), kMiddle));
    EXPECT_DOUBLE_EQ(panel.width(), 300);
    EXPECT_TRUE(near(at(52, 302), kEdge));
    // Two 8-pixel borders squeezed into a width of 8 end at x 58; at full size they would reach
    // past this point.
    EXPECT_TRUE(near(at(59, 302), kBlack));
}

TEST_F(ImageNodes, TiledImageRepeatsCutsAndScrolls) {
    auto tile = makeTexture(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto& strip = root().add<TiledImage>(TextureRegion::whole(tile), 50, 10);
    strip.smooth = false;
    auto& shifted = root().add<TiledImage>(TextureRegion::whole(tile), 50, 10);
    shifted.smooth = false;
    shifted.moveTo(0, 20);
    // Half of the 20-pixel tile, so red and green swap places whichever way the offset runs.
    shifted.offsetX = 10;
    draw();
    EXPECT_TRUE(near(at(5, 5), kRed));
    EXPECT_TRUE(near(at(15, 5), kGreen));
    EXPECT_TRUE(near(at(25, 5), kRed));
    EXPECT_TRUE(near(at(45, 5), kRed));
    EXPECT_TRUE(near(at(55, 5), kBlack));  // cut at the area's edge
    EXPECT_TRUE(near(at(5, 25), kGreen));
    EXPECT_TRUE(near(at(15, 25), kRed));
}

TEST_F(ImageNodes, QuadBatchDrawsManyQuadsInOneCall) {
    auto tex = solidTexture(4, 4, {255, 255, 255, 255});
    auto& batch = root().add<QuadBatch>(tex);
    batch.moveTo(100, 100);
    batch.alpha = 0.5;
    for (int i = 0; i < 50; ++i)
        batch.addQuad(TextureRegion::whole(tex), {i * 10.0, 0, 8, 8},
                      i % 2 ? Color::rgb(0xFF0000) : Color::rgb(0x00FF00));
    const int turned = batch.addQuad(TextureRegion::whole(tex), {0, 0, 8, 8});
    // Moves the quad 50 down, off the first green one it was added over.
    batch.setQuad(turned, TextureRegion::whole(tex), {0, 0, 8, 8}, Color::rgb(0xFFFFFF), Matrix::translate(0, 50));
    log::resetProblems();
    // A quad from another texture is refused with -1 and one logged problem.
    EXPECT_EQ(batch.addQuad(TextureRegion::whole(solidTexture(2, 2, kRed)), {0, 0, 4, 4}), -1);
    EXPECT_EQ(log::problemCount(), 1);
    log::resetProblems();
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 1);
    // Half alpha over black turns 255 into about 128.
    EXPECT_TRUE(near(at(104, 104), {0, 128, 0, 255}));
    EXPECT_TRUE(near(at(114, 104), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(104, 154), {128, 128, 128, 255}));
    // The last quad starts at 49 × 10 and is 8 wide.
    EXPECT_DOUBLE_EQ(batch.width(), 498);
}
