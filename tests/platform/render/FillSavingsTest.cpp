// Pieces that show the same sampled nearest (stretched along runs of equal
// texels) go to batches that sample nearest, large quads that sample opaque
// texels only to batches that do not blend, and upright clips cut the quads
// inside them instead of ending the batches: each screen is drawn with these
// savings off and on, and the two pictures must be the same.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/QuadBatch.h"
#include "platform/display/Scale9Image.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PixelFacts.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kParchment{230, 200, 150, 255};
constexpr unsigned kNew = GlRenderer::kNearestFlat | GlRenderer::kUnblendOpaque | GlRenderer::kClipQuads;

// A 32 × 32 frame: a border 7 texels deep whose colour follows the distance to
// the nearest edge (one colour along each side), corners rounded off, and a
// middle of one colour, or of a gradient when it is to be drawn smoothly.
TexturePtr frame(bool flatMiddle) {
    return makeTexture(32, 32, [flatMiddle](int x, int y) {
        const int dx = std::min(x, 31 - x), dy = std::min(y, 31 - y);
        if (dx + dy < 4) return kClear;
        const int d = std::min(dx, dy);
        if (d < 7) return Rgba{40 + d * 25, 60, 200 - d * 20, 255};
        return flatMiddle ? kParchment : Rgba{x * 8, y * 8, 100, 255};
    });
}

struct FillSavings : PixelProbe {
    int drawsBefore = 0;
    // A backdrop of eight colours across the screen, stretched smoothly.
    void backdrop() {
        auto t = makeTexture(4, 2, [](int x, int y) { return Rgba{x * 60, y * 200, 255 - x * 60, 255}; });
        auto& img = root().add<Image>(TextureRegion::whole(t));
        img.setSize(720, 1280);
    }
    // Draws with the new savings off, then on, and gives the largest difference
    // of a channel between the two pictures.
    int drawBoth(double s = 1, unsigned off = kNew) {
        draw(s);
        host.renderer()->setSavings(GlRenderer::kAllSavings & ~off);
        draw(s);
        const std::vector<std::uint8_t> before = pixels;
        drawsBefore = host.renderer()->drawCalls();
        host.renderer()->setSavings(GlRenderer::kAllSavings);
        draw(s);
        int most = 0;
        for (std::size_t i = 0; i < before.size(); ++i) most = std::max(most, std::abs(before[i] - pixels[i]));
        return most;
    }
};

}  // namespace

TEST_F(FillSavings, AStretchedFramesFlatPiecesSampleNearestAndItsOpaquePiecesDoNotBlend) {
    struct Case {
        const char* what;
        bool flatMiddle;
        double x, w, h;
        double alpha;
        double scale;   // of the picture drawn
        int flat;       // quads sampled nearest for their equal texels
        int unblended;  // quads drawn without blending
    };
    // Corners lie texel on pixel but are rounded and small: they stay in the
    // smooth, blending batch either way. The backdrop is one more quad that
    // does not blend.
    const Case cases[] = {
        {"a large frame on whole pixels", true, 100, 400, 600, 1, 1, 5, 6},
        {"the same at a pixel's half: the sides are stretched across their border, and too small alone", true, 100.5,
         400, 600, 1, 1, 3, 4},
        {"a middle drawn from a gradient: the sides join it, smooth and unblended", false, 100, 400, 600, 1, 1, 0, 6},
        {"faded", true, 100, 400, 600, 0.5, 1, 5, 1},
        {"a small frame", true, 100, 100, 120, 1, 1, 0, 1},
        {"on a screen of twice the pixels: only the middle is flat both ways", true, 100, 400, 600, 1, 2, 1, 6},
    };
    for (const Case& c : cases) {
        root().removeChildren();
        backdrop();
        auto& panel = root().add<Scale9Image>(TextureRegion::whole(frame(c.flatMiddle)), Rect{8, 8, 16, 16});
        panel.setSize(c.w, c.h);
        panel.moveTo(c.x, 200);
        panel.alpha = c.alpha;
        EXPECT_LE(drawBoth(c.scale), 1) << c.what;
        EXPECT_EQ(host.renderer()->flatQuads(), c.flat) << c.what;
        EXPECT_EQ(host.renderer()->unblendedQuads(), c.unblended) << c.what;
    }
}

// Quads of one call that overlap keep their order: they are not split between
// batches, and the call goes one way only if all of its quads may.
TEST_F(FillSavings, OverlappingQuadsOfOneCallStayInOrder) {
    backdrop();
    // A page with an opaque square and a see-through one: a large opaque quad, a
    // faint one over it, and a large opaque one over both, in one call.
    const auto page = makeTexture(64, 32, [](int x, int) { return x < 32 ? kParchment : Rgba{0, 0, 255, 128}; });
    auto& batch = root().add<QuadBatch>(page);
    batch.addQuad({page, {4, 4, 24, 24}, 0, 0, 24, 24}, {100, 100, 300, 300});
    batch.addQuad({page, {36, 4, 24, 24}, 0, 0, 24, 24}, {200, 200, 300, 300});
    batch.addQuad({page, {4, 4, 24, 24}, 0, 0, 24, 24}, {300, 300, 300, 300}, Color::rgb(0x80FF80));
    EXPECT_LE(drawBoth(), 1);
    EXPECT_EQ(host.renderer()->unblendedQuads(), 1) << "the backdrop only";
    EXPECT_TRUE(near(at(250, 250), {115, 100, 202, 255}, 3)) << "the faint quad over the first";
    EXPECT_TRUE(near(at(350, 350), {115, 200, 75, 255}, 3)) << "the last over the faint one";
}

// What an upright clip holds is cut to it on the way in, so that the batches
// around it stay open and what a later panel covers is hidden across it; what
// cannot be cut (a turned picture across its edge) is clipped by the scissor.
TEST_F(FillSavings, UprightClipsCutTheirQuadsAndLeaveTheBatchesOpen) {
    const auto page = makeTexture(64, 64, [](int x, int y) { return Rgba{x * 4, y * 4, 120, 255}; });
    auto picture = [&](Node& parent, double x, double y, double w, double h) -> Image& {
        auto& img = parent.add<Image>(TextureRegion{page, {8, 8, 40, 40}, 0, 0, 40, 40});
        img.setSize(w, h);
        img.moveTo(x, y);
        return img;
    };
    struct Case {
        const char* what;
        bool turned;      // a turned picture across the clip's edge
        bool filtered;    // a glowing picture across it, drawn through a layer
        bool nested;      // a second clip inside the first
        bool coveredAll;  // an opaque panel over the list afterwards
        int draws;        // with the saving on; the backdrop is a batch that does not blend
        int before;       // with it off
    };
    const Case cases[] = {
        {"pictures across the edge, inside and outside", false, false, false, false, 2, 4},
        {"a clip inside the clip", false, false, true, false, 2, 5},
        {"a turned picture across the edge", true, false, false, false, 4, 4},
        {"a glowing picture across the edge", false, true, false, false, 3, 5},
        {"a panel over it all", false, false, false, true, 3, 5},
    };
    for (const Case& c : cases) {
        root().removeChildren();
        picture(root(), 0, 0, 720, 1280);
        auto& list = root().add<Node>();
        list.moveTo(100.5, 300);
        list.setClipRect(Rect{0, 0, 400, 300});
        picture(list, -50, -40, 200, 150);  // across the top left corner
        picture(list, 150, 100, 100, 100);  // inside
        picture(list, 300, 250, 200, 200);  // across the bottom right corner
        picture(list, 600, 100, 50, 50);    // outside
        if (c.nested) {
            auto& inner = list.add<Node>();
            inner.moveTo(20, 20);
            inner.setClipRect(Rect{0, 0, 100, 100});
            picture(inner, 50, 50, 150, 150);
        }
        if (c.turned) picture(list, 350, 20, 120, 80).setRotationDegrees(20);
        if (c.filtered) picture(list, -20, 150, 100, 60).filters = {Filter::glow(Color::rgb(0xFFFF00), 8, 8)};
        picture(root(), 600, 1000, 100, 100);
        if (c.coveredAll) root().add<ColorRect>(500, 400, Color::rgb(0x336699)).moveTo(50, 250);
        EXPECT_LE(drawBoth(1, GlRenderer::kClipQuads), 1) << c.what;
        EXPECT_EQ(host.renderer()->drawCalls(), c.draws) << c.what;
        EXPECT_EQ(drawsBefore, c.before) << c.what;
    }
}

// The runs of equal texels read from a picture: a stretched piece samples one
// colour along a line only where one run covers all it reads.
TEST(EqualRuns, EachLineKnowsWhereItsTexelsRepeat) {
    // 12 × 8; runs shorter than six texels are not kept.
    const char* rows[] = {"aaaaaaaabbbb", "aaaaaaaaaaaa", "caaaaaaaaaaa", "caaaaaaaaaaa",
                          "caaaaaaaaaaa", "caaaaaaaaaaa", "caaaaaaaaaaa", "caaaaaaaaaaa"};
    std::vector<std::uint8_t> px(12 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            std::uint8_t* p = px.data() + (y * 12 + x) * 4;
            p[0] = static_cast<std::uint8_t>(rows[y][x]);
            p[3] = 255;
        }
    const PixelFacts facts = readPixelFacts(12, 8, [&](int y) { return px.data() + y * 12 * 4; });
    struct Case {
        bool alongRows;
        int line0, line1, from, to;
        bool covered;
    };
    const Case cases[] = {
        {true, 0, 1, 0, 8, true},     // eight a
        {true, 0, 1, 0, 9, false},    // and a b
        {true, 0, 1, 8, 12, false},   // four b: too short to keep
        {true, 0, 4, 1, 8, true},     // rows 0 to 3 over their a
        {true, 0, 4, 0, 8, false},    // row 2 starts with c
        {true, 1, 2, 0, 12, true},    // a whole row of one texel
        {false, 1, 8, 0, 8, true},    // columns 1 to 7, a all the way down
        {false, 0, 1, 0, 3, false},   // column 0: a a c
        {false, 0, 1, 2, 8, true},    // and its six c
        {false, 8, 12, 1, 8, true},   // columns 8 to 11 below their b
        {false, 8, 12, 0, 8, false},  // and with it
        {true, 7, 9, 1, 8, false},    // lines past the picture
    };
    for (const Case& c : cases) {
        const EqualRuns& runs = c.alongRows ? facts.rows : facts.columns;
        EXPECT_EQ(runs.cover(c.line0, c.line1, c.from, c.to), c.covered)
            << (c.alongRows ? "rows " : "columns ") << c.line0 << ".." << c.line1 << " over " << c.from << ".." << c.to;
    }
}
