#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Fonts.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
}  // namespace

using RenderProbe = PixelProbe;

TEST_F(RenderProbe, SolidRectImageTintAndAlpha) {
    root().add<ColorRect>(100, 100, Color::rgb(0xFF0000)).moveTo(10, 10);
    auto& img = root().add<Image>(TextureRegion::whole(solidTexture(8, 8, {255, 255, 255, 255})));
    img.setSize(100, 100);
    img.moveTo(200, 10);
    img.color = Color::rgb(0x00FF00);
    auto& half = root().add<ColorRect>(100, 100, Color::rgb(0x0000FF));
    half.moveTo(400, 10);
    half.alpha = 0.5;
    draw();
    EXPECT_TRUE(near(at(50, 50), kRed));
    EXPECT_TRUE(near(at(9, 9), kBlack));
    EXPECT_TRUE(near(at(110, 110), kBlack));  // right and bottom edges are exclusive
    EXPECT_TRUE(near(at(250, 50), kGreen));
    EXPECT_TRUE(near(at(450, 50), {0, 0, 128, 255}));
}

// Each mode over a known backdrop, inside a transparent layer so that Below and
// Erase have something to show. Backdrop: (0.5, 0.5, 0.5) opaque on the left
// half of the square, nothing on the right half.
struct BlendCase {
    BlendMode mode;
    std::uint32_t top;
    double topAlpha;
    Rgba overBackdrop;  // where the backdrop is
    Rgba overNothing;   // where the layer is empty (the black stage shows through)
};

TEST_F(RenderProbe, EachBlendMode) {
    const BlendCase cases[] = {
        {BlendMode::Normal, 0xFF0000, 0.5, {191, 64, 64, 255}, {128, 0, 0, 255}},
        {BlendMode::Auto, 0xFF0000, 0.5, {191, 64, 64, 255}, {128, 0, 0, 255}},
        {BlendMode::None, 0xFF0000, 0.5, {128, 0, 0, 255}, {128, 0, 0, 255}},
        {BlendMode::Add, 0x404040, 1, {192, 192, 192, 255}, {64, 64, 64, 255}},
        {BlendMode::Multiply, 0x808080, 1, {64, 64, 64, 255}, {0, 0, 0, 255}},
        {BlendMode::Screen, 0x808080, 1, {192, 192, 192, 255}, {128, 128, 128, 255}},
        {BlendMode::Erase, 0xFFFFFF, 1, {0, 0, 0, 255}, {0, 0, 0, 255}},
        {BlendMode::Below, 0x0000FF, 1, {128, 128, 128, 255}, {0, 0, 255, 255}},
    };
    int column = 0;
    for (const BlendCase& c : cases) {
        auto& layer = root().add<Node>();
        layer.moveTo(10 + column * 85, 100);
        layer.filters.push_back(Filter::saturate(0));  // an identity filter: a layer of its own
        layer.add<ColorRect>(40, 80, Color::rgb(0x808080));
        auto& top = layer.add<ColorRect>(80, 80, Color::rgb(c.top));
        top.alpha = c.topAlpha;
        top.blendMode = c.mode;
        ++column;
    }
    draw();
    column = 0;
    for (const BlendCase& c : cases) {
        const double x = 10 + column * 85;
        EXPECT_TRUE(near(at(x + 20, 140), c.overBackdrop, 4)) << "mode " << static_cast<int>(c.mode);
        EXPECT_TRUE(near(at(x + 60, 140), c.overNothing, 4)) << "mode " << static_cast<int>(c.mode);
        ++column;
    }
}

TEST_F(RenderProbe, AutoBlendInheritsTheParentsMode) {
    root().add<ColorRect>(200, 100, Color::rgb(0x404040));
    auto& adds = root().add<Node>();
    adds.blendMode = BlendMode::Add;
    adds.add<ColorRect>(100, 100, Color::rgb(0x404040));
    draw();
    EXPECT_TRUE(near(at(50, 50), {128, 128, 128, 255}));
    EXPECT_TRUE(near(at(150, 50), {64, 64, 64, 255}));
}

TEST_F(RenderProbe, RectClipsUprightAndRotatedNestAndClipHitTests) {
    // Upright: the scissor.
    auto& upright = root().add<Node>();
    upright.moveTo(100, 100);
    upright.setClipRect(Rect{0, 0, 50, 50});
    upright.add<ColorRect>(200, 200, Color::rgb(0xFF0000));
    // Rotated by 45°: the stencil. A point near a corner of the unrotated square is outside.
    auto& turned = root().add<Node>();
    turned.moveTo(400, 200);
    turned.setRotationDegrees(45);
    turned.setClipRect(Rect{-50, -50, 100, 100});
    turned.add<ColorRect>(400, 400, Color::rgb(0x00FF00)).moveTo(-200, -200);
    // A clip inside a clip: the intersection.
    auto& outer = root().add<Node>();
    outer.moveTo(100, 400);
    outer.setClipRect(Rect{0, 0, 100, 100});
    auto& inner = outer.add<Node>();
    inner.moveTo(50, 50);
    inner.setRotationDegrees(30);  // stencil inside scissor
    inner.setClipRect(Rect{-200, -200, 400, 400});
    inner.add<ColorRect>(600, 600, Color::rgb(0x0000FF)).moveTo(-300, -300);
    // A second stencil clip where the first one was: the first must have been undone.
    auto& again = root().add<Node>();
    again.moveTo(400, 200);
    again.setRotationDegrees(30);
    again.setClipRect(Rect{-10, -10, 20, 20});
    again.add<ColorRect>(100, 100, Color::rgb(0xFFFF00)).moveTo(-50, -50);
    // After all of these, drawing is unclipped again.
    root().add<ColorRect>(20, 20, Color::rgb(0xFFFFFF)).moveTo(690, 1250);
    draw();

    EXPECT_TRUE(near(at(125, 125), kRed));
    EXPECT_TRUE(near(at(155, 125), kBlack));
    EXPECT_TRUE(near(at(125, 155), kBlack));
    EXPECT_TRUE(near(at(400, 200), {255, 255, 0, 255}));
    EXPECT_TRUE(near(at(400, 230), kGreen));
    EXPECT_TRUE(near(at(400, 265), kGreen));  // inside the diamond, beyond the upright square
    EXPECT_TRUE(near(at(445, 245), kBlack));  // the upright square's corner, outside the diamond
    EXPECT_TRUE(near(at(150, 450), kBlue));
    EXPECT_TRUE(near(at(210, 450), kBlack));
    EXPECT_TRUE(near(at(700, 1260), {255, 255, 255, 255}));

    Stage& stage = host.stage();
    EXPECT_NE(stage.hitTest({125, 125}), nullptr);
    EXPECT_EQ(stage.hitTest({180, 125}), nullptr);
    EXPECT_NE(stage.hitTest({400, 265}), nullptr);
    EXPECT_EQ(stage.hitTest({445, 245}), nullptr);
}

TEST_F(RenderProbe, AlphaMaskShowsOnlyTheOpaquePartAndNests) {
    // The mask's left half is opaque, its right half clear.
    auto maskTexture = makeTexture(64, 64, [](int x, int) { return Rgba{255, 255, 255, x < 32 ? 255 : 0}; });
    auto& masked = root().add<Node>();
    masked.moveTo(100, 100);
    masked.add<ColorRect>(64, 64, Color::rgb(0xFF0000));
    masked.setMask(std::make_unique<Image>(TextureRegion::whole(maskTexture)));
    // A rect clip inside the mask: only where both allow.
    auto& nested = masked.add<Node>();
    nested.moveTo(0, 100);
    nested.setClipRect(Rect{0, 0, 16, 64});
    nested.add<ColorRect>(64, 64, Color::rgb(0x00FF00));
    draw();
    EXPECT_TRUE(near(at(110, 130), kRed));
    EXPECT_TRUE(near(at(150, 130), kBlack));
    // The nested content is outside the mask's picture altogether.
    EXPECT_TRUE(near(at(108, 230), kBlack));

    // Masks clip hit tests by the mask's bounds.
    Stage& stage = host.stage();
    EXPECT_NE(stage.hitTest({110, 130}), nullptr);
    EXPECT_EQ(stage.hitTest({110, 180}), nullptr);
}

TEST_F(RenderProbe, FilterLayerInsideAMaskIsClippedWhenComposited) {
    auto maskTexture = makeTexture(64, 64, [](int x, int) { return Rgba{255, 255, 255, x < 32 ? 255 : 0}; });
    auto& masked = root().add<Node>();
    masked.moveTo(100, 100);
    masked.setMask(std::make_unique<Image>(TextureRegion::whole(maskTexture)));
    auto& glowing = masked.add<ColorRect>(64, 64, Color::rgb(0x00FF00));
    glowing.filters.push_back(Filter::glow(Color::rgb(0xFF0000), 4, 4));
    draw();
    EXPECT_TRUE(near(at(110, 130), kGreen));
    EXPECT_TRUE(near(at(150, 130), kBlack));
    EXPECT_TRUE(near(at(98, 130), kBlack));  // the glow is outside the mask too
}

TEST_F(RenderProbe, AMaskWithAFilterMasksByWhatTheFilterDraws) {
    auto& masked = root().add<Node>();
    masked.moveTo(100, 100);
    masked.add<ColorRect>(100, 100, Color::rgb(0x0000FF));
    auto mask = std::make_unique<ColorRect>(20, 20, Color::rgb(0xFFFFFF));
    mask->moveTo(40, 40);
    mask->filters.push_back(Filter::glow(Color::rgb(0xFFFFFF), 4, 4, 4));
    masked.setMask(std::move(mask));
    root().add<ColorRect>(10, 10, Color::rgb(0xFF0000)).moveTo(0, 0);  // drawn normally afterwards
    draw();
    EXPECT_TRUE(near(at(150, 150), kBlue));
    EXPECT_TRUE(near(at(138, 150), kBlue));  // in the glow, beyond the mask's own square
    EXPECT_TRUE(near(at(120, 150), kBlack));
    EXPECT_TRUE(near(at(5, 5), kRed));
}

TEST_F(RenderProbe, MaskAndClipInsideAFilterLayer) {
    auto& layer = root().add<Node>();
    layer.moveTo(100, 100);
    layer.filters.push_back(Filter::saturate(0));
    auto& clipped = layer.add<Node>();
    clipped.setRotationDegrees(45);
    clipped.setClipRect(Rect{-20, -20, 40, 40});
    clipped.add<ColorRect>(200, 200, Color::rgb(0x0000FF)).moveTo(-100, -100);
    draw();
    EXPECT_TRUE(near(at(100, 125), kBlue));
    EXPECT_TRUE(near(at(118, 118), kBlack));
}

// A filtered node drawn as in the frame before keeps its filtered picture from
// then; any change to what it draws, where, or to its filter shows at once.
TEST_F(RenderProbe, AFilteredNodeDrawnAsBeforeIsNotFilteredAgainAndAnyChangeShows) {
    auto& glowing = root().add<ColorRect>(60, 60, Color::rgb(0x00FF00));
    glowing.moveTo(100, 100);
    glowing.filters.push_back(Filter::glow(Color::rgb(0xFF0000), 6, 6, 2));
    auto expectGlow = [&](double x, double y, const Rgba& inside, bool redHalo, const char* when) {
        EXPECT_TRUE(near(at(x + 30, y + 30), inside)) << when;
        const Rgba halo = at(x - 3, y + 30);
        EXPECT_GT(redHalo ? halo.r : halo.b, 60) << when;
        EXPECT_LT(redHalo ? halo.b : halo.r, 10) << when;
    };
    draw();
    ASSERT_NE(host.renderer(), nullptr);
    const int filtered = host.renderer()->drawCalls();
    expectGlow(100, 100, kGreen, true, "first");
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 1) << "only the kept picture, put in place";
    EXPECT_LT(host.renderer()->drawCalls(), filtered);
    expectGlow(100, 100, kGreen, true, "kept");

    glowing.color = Color::rgb(0x0000FF);
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), filtered);
    expectGlow(100, 100, kBlue, true, "recoloured");
    glowing.moveTo(300, 100);
    draw();
    expectGlow(300, 100, kBlue, true, "moved");
    EXPECT_TRUE(near(at(130, 130), kBlack));
    glowing.filters[0] = Filter::glow(Color::rgb(0x0000FF), 6, 6, 2);
    glowing.color = Color::rgb(0x00FF00);
    draw();
    expectGlow(300, 100, kGreen, false, "another glow");
    // Fading it only changes how the kept picture is put in place.
    draw();
    glowing.alpha = 0.5;
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 1);
    EXPECT_TRUE(near(at(330, 130), {0, 128, 0, 255}, 4));
}

TEST_F(RenderProbe, Filters) {
    // Blur: spreads past the edge and softens it.
    auto& blurred = root().add<ColorRect>(60, 60, Color::rgb(0xFFFFFF));
    blurred.moveTo(50, 50);
    blurred.filters.push_back(Filter::blur(8, 8));
    // Glow: colour all around, the picture itself unchanged.
    auto& glowing = root().add<ColorRect>(60, 60, Color::rgb(0xFFFFFF));
    glowing.moveTo(250, 50);
    glowing.filters.push_back(Filter::glow(Color::rgb(0xFF0000), 6, 6, 2));
    // Drop shadow: below and to the right, not above or to the left.
    auto& shadowed = root().add<ColorRect>(60, 60, Color::rgb(0xFFFFFF));
    shadowed.moveTo(450, 50);
    shadowed.filters.push_back(Filter::dropShadow(Color::rgb(0x0000FF), 1, 1, 12, 12, 1));
    // Saturation −1: grey.
    auto& grey = root().add<ColorRect>(60, 60, Color::rgb(0xFF8000));
    grey.moveTo(50, 250);
    grey.filters.push_back(Filter::saturate(-1));
    draw();

    const Rgba inside = at(80, 80), edge = at(50, 80), outside = at(45, 80), far = at(20, 80);
    EXPECT_GT(inside.r, 240);
    EXPECT_GT(outside.r, 20);  // spread beyond the box
    EXPECT_LT(outside.r, edge.r);
    EXPECT_LT(edge.r, inside.r);
    EXPECT_TRUE(near(far, kBlack));

    EXPECT_TRUE(near(at(280, 80), {255, 255, 255, 255}));
    for (const Point p : {Point{247, 80}, Point{312, 80}, Point{280, 47}, Point{280, 112}}) {
        const Rgba halo = at(p.x, p.y);
        EXPECT_GT(halo.r, 60) << p.x << "," << p.y;
        EXPECT_LT(halo.g, 10) << p.x << "," << p.y;
    }

    EXPECT_TRUE(near(at(480, 80), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(515, 115), kBlue, 30));
    EXPECT_TRUE(near(at(445, 80), kBlack));
    EXPECT_TRUE(near(at(480, 45), kBlack));

    const Rgba g = at(80, 280);
    EXPECT_NEAR(g.r, g.g, 2);
    EXPECT_NEAR(g.g, g.b, 2);
    EXPECT_NEAR(g.r, 0.299 * 255 + 0.587 * 128, 4);
}

TEST_F(RenderProbe, NearestAndSmoothSamplingAndHiDpiScale) {
    // Two texels, black and white, drawn 32 design pixels wide each.
    auto tex = makeTexture(2, 1, [](int x, int) { return x ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255}; });
    auto& sharp = root().add<Image>(TextureRegion::whole(tex));
    sharp.smooth = false;
    sharp.setSize(64, 16);
    sharp.moveTo(0, 0);
    auto& soft = root().add<Image>(TextureRegion::whole(tex));
    soft.setSize(64, 16);
    soft.moveTo(0, 100);
    draw(2);  // real pixels at twice the design size
    EXPECT_EQ(width, 1440);
    EXPECT_TRUE(near(at(31.5, 8), kBlack, 0));
    EXPECT_TRUE(near(at(32, 8), {255, 255, 255, 255}, 0));
    const Rgba mid = at(31.5, 108);
    EXPECT_GT(mid.r, 60);
    EXPECT_LT(mid.r, 200);
}

TEST_F(RenderProbe, RotatedAndMirroredImages) {
    // Left half red, right half green.
    auto tex = makeTexture(20, 20, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto& mirrored = root().add<Image>(TextureRegion::whole(tex));
    mirrored.setSize(100, 100);
    mirrored.moveTo(200, 100);
    mirrored.scaleX = -1;  // now spans 100..200, red on the right
    auto& turned = root().add<Image>(TextureRegion::whole(tex));
    turned.setSize(100, 100);
    turned.setPivot(50, 50);
    turned.moveTo(400, 150);
    turned.setRotationDegrees(90);  // red on top
    draw();
    EXPECT_TRUE(near(at(175, 150), kRed));
    EXPECT_TRUE(near(at(125, 150), kGreen));
    EXPECT_TRUE(near(at(400, 115), kRed));
    EXPECT_TRUE(near(at(400, 185), kGreen));
}

TEST_F(RenderProbe, TexturesFollowTheirPixelsAndFreeTheirGpuCopy) {
    auto tex = solidTexture(4, 4, kRed);
    auto& img = root().add<Image>(TextureRegion::whole(tex));
    img.setSize(50, 50);
    draw();
    EXPECT_TRUE(near(at(25, 25), kRed));
    const unsigned name = tex->gpuName;
    ASSERT_NE(name, 0u);

    for (std::size_t i = 0; i < tex->pixels().size(); i += 4) {
        auto& px = tex->editPixels();
        px[i] = 0;
        px[i + 2] = 255;
    }
    draw();
    EXPECT_TRUE(near(at(25, 25), kBlue));

    tex->replace(1, 1, {0, 255, 0, 255});  // another size
    draw();
    EXPECT_TRUE(near(at(25, 25), kGreen));

    img.disPose();
    host.step();
    tex.reset();
    EXPECT_FALSE(glIsTexture(name));

    // The last reference dropped on another thread: the GPU copy goes at the next frame.
    auto other = solidTexture(4, 4, kRed);
    root().add<Image>(TextureRegion::whole(other));
    draw();
    const unsigned otherName = other->gpuName;
    root().removeChildren();
    host.step();
    std::thread([t = std::move(other)]() mutable { t.reset(); }).join();
    EXPECT_TRUE(glIsTexture(otherName));
    draw();
    EXPECT_FALSE(glIsTexture(otherName));
}

TEST_F(RenderProbe, APictureTooLargeForTheGpuIsLoggedAndLeftOut) {
    GLint most = 0;
    draw();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    auto huge = std::make_shared<Texture>(most + 1, 1, std::vector<std::uint8_t>{}, "huge");
    root().add<Image>(TextureRegion::whole(huge)).setSize(100, 100);
    root().add<ColorRect>(10, 10, Color::rgb(0xFF0000)).moveTo(200, 200);
    log::resetProblems();
    draw();
    EXPECT_EQ(log::problemCount(), 1);
    log::resetProblems();
    EXPECT_TRUE(near(at(50, 50), kBlack));
    EXPECT_TRUE(near(at(205, 205), kRed));
}

TEST_F(RenderProbe, QuadsOfUpToEightTexturesAreOneDraw) {
    ::setenv("ORLENDIA_TEXTURE_SLOTS", "8", 1);
    auto a = solidTexture(4, 4, kRed), b = solidTexture(4, 4, kBlue);
    for (int i = 0; i < 200; ++i) root().add<Image>(TextureRegion::whole(a)).moveTo(i, i);
    draw();
    ASSERT_NE(host.renderer(), nullptr);
    EXPECT_EQ(host.renderer()->drawCalls(), 1);

    // Two textures in turn, each quad sampling its own.
    root().removeChildren();
    for (int i = 0; i < 10; ++i) {
        auto& img = root().add<Image>(TextureRegion::whole(i % 2 ? a : b));
        img.setSize(8, 8);
        img.moveTo(300, i * 10);
    }
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(near(at(303, i * 10 + 3), i % 2 ? kRed : kBlue)) << i;

    // Nine textures, of which the ninth starts a second draw; so does a change of blend mode.
    root().removeChildren();
    std::vector<std::shared_ptr<Texture>> nine;
    for (int k = 0; k < 9; ++k) {
        const auto v = static_cast<std::uint8_t>(20 * k + 40);
        nine.push_back(solidTexture(4, 4, {v, 0, static_cast<std::uint8_t>(255 - v), 255}));
        auto& img = root().add<Image>(TextureRegion::whole(nine.back()));
        img.setSize(8, 8);
        img.moveTo(20 * k, 500);
    }
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 2);
    for (int k = 0; k < 9; ++k) {
        const auto v = static_cast<std::uint8_t>(20 * k + 40);
        EXPECT_TRUE(near(at(20 * k + 3, 503), {v, 0, static_cast<std::uint8_t>(255 - v), 255})) << k;
    }
    auto& added = root().add<Image>(TextureRegion::whole(a));
    added.moveTo(0, 600);
    added.blendMode = BlendMode::Add;
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 3);
    ::unsetenv("ORLENDIA_TEXTURE_SLOTS");
}

// With one slot, a picture joins the last batch of its texture when nothing
// drawn since then overlaps it; where something does, the order holds.
TEST_F(RenderProbe, WithOneSlotPicturesJoinTheirTexturesBatchUnlessSomethingBetweenOverlaps) {
    ::setenv("ORLENDIA_TEXTURE_SLOTS", "1", 1);
    auto a = solidTexture(4, 4, kRed), b = solidTexture(4, 4, kBlue);
    auto column = [&](double x, double pitch) {
        for (int i = 0; i < 10; ++i) {
            auto& img = root().add<Image>(TextureRegion::whole(i % 2 ? a : b));
            img.setSize(8, 8);
            img.moveTo(x, i * pitch);
        }
    };
    // Apart: two draws. Touching edges do not count as overlapping.
    column(300, 10);
    column(400, 8);
    draw();
    ASSERT_NE(host.renderer(), nullptr);
    EXPECT_EQ(host.renderer()->textureSlots(), 1);
    EXPECT_EQ(host.renderer()->drawCalls(), 2);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(near(at(303, i * 10 + 3), i % 2 ? kRed : kBlue)) << i;
        EXPECT_TRUE(near(at(403, i * 8 + 3), i % 2 ? kRed : kBlue)) << i;
    }

    // Each overlapping the one before: every change is a draw, and the later shows.
    root().removeChildren();
    column(300, 4);
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 10);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(near(at(303, i * 4 + 1), i % 2 ? kRed : kBlue)) << i;
    EXPECT_TRUE(near(at(303, 9 * 4 + 6), kRed));

    // Red, blue over it, then red elsewhere: the second red joins the first.
    // A red under the blue's corner afterwards must still go on top.
    root().removeChildren();
    auto square = [&](const TexturePtr& t, double x, double y, double size) -> Image& {
        auto& img = root().add<Image>(TextureRegion::whole(t));
        img.setSize(size, size);
        img.moveTo(x, y);
        return img;
    };
    square(a, 0, 0, 40);
    square(b, 20, 20, 40);
    square(a, 200, 0, 40);
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 2);
    square(a, 55, 55, 10);
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 3);
    EXPECT_TRUE(near(at(10, 10), kRed));
    EXPECT_TRUE(near(at(30, 30), kBlue));
    EXPECT_TRUE(near(at(210, 10), kRed));
    EXPECT_TRUE(near(at(57, 57), kRed));
    EXPECT_TRUE(near(at(52, 52), kBlue));

    // A different blend mode never joins, even where nothing overlaps.
    root().removeChildren();
    square(a, 0, 0, 10);
    square(b, 100, 0, 10);
    square(a, 200, 0, 10).blendMode = BlendMode::Add;
    draw();
    EXPECT_EQ(host.renderer()->drawCalls(), 3);
    ::unsetenv("ORLENDIA_TEXTURE_SLOTS");
}

// Frames of one atlas: each shows its own pixels up to its edges, at one to one,
// enlarged, and smoothly sampled at one to one, with its neighbours' colours
// nowhere in it.
TEST_F(RenderProbe, AtlasFramesShowTheirOwnPixelsUpToTheirEdges) {
    // Four 8-pixel frames side by side: red, green, blue, white.
    const Rgba colours[] = {kRed, kGreen, kBlue, {255, 255, 255, 255}};
    auto atlas = makeTexture(32, 8, [&](int x, int) { return colours[x / 8]; });
    struct Case {
        double x, y, size;
        bool smooth;
    };
    const Case cases[] = {{10, 10, 8, false}, {10, 40, 8, true}, {10, 80, 64, false}};
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) {
            auto& img = root().add<Image>(TextureRegion::whole(atlas).sub({8.0 * k, 0, 8, 8}));
            img.smooth = c.smooth;
            img.setSize(c.size, c.size);
            img.moveTo(c.x + k * (c.size + 20), c.y);
        }
    draw();
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) {
            const double left = c.x + k * (c.size + 20), top = c.y;
            const double last = c.size - 0.5;
            for (const Point p : {Point{0.5, 0.5}, Point{last, 0.5}, Point{0.5, last}, Point{last, last},
                                  Point{c.size / 2, c.size / 2}})
                EXPECT_TRUE(near(at(left + p.x, top + p.y), colours[k], 2))
                    << "frame " << k << " of size " << c.size << (c.smooth ? " smooth" : "") << " at " << p.x << ","
                    << p.y;
            // Nothing beyond its edges.
            EXPECT_TRUE(near(at(left - 0.5, top + 2), kBlack));
            EXPECT_TRUE(near(at(left + c.size + 0.5, top + 2), kBlack));
        }
}

namespace {
// Pixels of one colour, counting how often they are asked for.
struct CountingSource : PixelSource {
    int w, h;
    Rgba colour;
    int prefetches = 0, takes = 0;
    CountingSource(int width, int height, Rgba c) : w(width), h(height), colour(c) {}
    void prefetch() override { ++prefetches; }
    std::vector<std::uint8_t> take() override {
        ++takes;
        return solidTexture(w, h, colour)->pixels();
    }
};
}  // namespace

// A texture whose source can give its pixels again holds them only until the GPU
// has them, still draws from then on, and under a new context (a lost one, or the
// next host) is uploaded again from its source. Its first pixels may come from
// the source too.
TEST(RenderSource, APictureDroppedFromMemoryStillDrawsAndComesBackInANewContext) {
    fonts::atlas();  // the glyph atlas keeps its pixels; made first, it does not move the count
    const std::int64_t held = Texture::heldPixelBytes();
    auto redSource = std::make_shared<CountingSource>(16, 16, kRed);
    auto lazy = std::make_shared<Texture>(16, 16, redSource, "lazy");
    auto kept = solidTexture(8, 8, kGreen);
    kept->setSource(std::make_shared<CountingSource>(8, 8, kGreen));
    EXPECT_EQ(Texture::heldPixelBytes(), held + 8 * 8 * 4);
    lazy->prefetch();
    lazy->prefetch();  // once is enough
    EXPECT_EQ(redSource->prefetches, 1);

    for (int context = 0; context < 2; ++context) {
        HeadlessHost host;
        auto& a = host.stage().root().add<Image>(TextureRegion::whole(lazy));
        a.setSize(50, 50);
        auto& b = host.stage().root().add<Image>(TextureRegion::whole(kept));
        b.setSize(50, 50);
        b.moveTo(100, 0);
        for (int frame = 0; frame < 2; ++frame) {
            int w = 0, h = 0;
            const auto px = host.pixels(w, h, 1);
            ASSERT_FALSE(px.empty()) << host.glError();
            auto at = [&](int x, int y) {
                const std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                return Rgba{p[0], p[1], p[2], p[3]};
            };
            EXPECT_TRUE(near(at(25, 25), kRed)) << "context " << context << " frame " << frame;
            EXPECT_TRUE(near(at(125, 25), kGreen)) << "context " << context << " frame " << frame;
            EXPECT_EQ(Texture::heldPixelBytes(), held) << "both copies dropped after the upload";
            EXPECT_TRUE(lazy->pixels().empty());
        }
        EXPECT_EQ(redSource->takes, context + 1) << "taken once for each context";
    }
    // Pixels that are edited are no longer the source's: they stay.
    kept->editPixels()[0] = 1;
    EXPECT_FALSE(kept->hasSource());
    {
        HeadlessHost host;
        host.stage().root().add<Image>(TextureRegion::whole(kept));
        host.draw();
    }
    EXPECT_EQ(Texture::heldPixelBytes(), held + 8 * 8 * 4);
}
