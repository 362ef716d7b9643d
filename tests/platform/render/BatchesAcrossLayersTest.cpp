// What keeps batches open on one texture slot: solid colour drawn from a white
// block of the texture in use, and kept filter layers that neither close the
// batches around them nor need a texture each. The pixels are the same as when
// everything is drawn afresh.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

struct Batches : PixelProbe {
    Batches() { ::setenv("ORLENDIA_TEXTURE_SLOTS", "1", 1); }
    ~Batches() override { ::unsetenv("ORLENDIA_TEXTURE_SLOTS"); }
    int calls() { return host.renderer() ? host.renderer()->drawCalls() : -1; }

    Image& picture(const TexturePtr& t, double x, double y, double size) {
        auto& img = root().add<Image>(TextureRegion::whole(t));
        img.setSize(size, size);
        img.moveTo(x, y);
        return img;
    }
    ColorRect& rect(double x, double y, double size, std::uint32_t rgb) {
        auto& r = root().add<ColorRect>(size, size, Color::rgb(rgb));
        r.moveTo(x, y);
        return r;
    }
};
}  // namespace

TEST_F(Batches, SolidColourJoinsTheBatchOfATextureWithWhiteInIt) {
    // Red with a white square in its middle, and a red without any white.
    auto withWhite = makeTexture(8, 8, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6 ? kWhite : kRed; });
    auto without = solidTexture(8, 8, kRed);
    struct Case {
        const TexturePtr* texture;
        bool smooth;
        int calls;
    };
    for (const Case& c : {Case{&withWhite, false, 1}, Case{&withWhite, true, 1}, Case{&without, false, 3}}) {
        root().removeChildren();
        // Picture, a tinted and half-clear rect over it, the picture again over the rect.
        picture(*c.texture, 0, 0, 80).smooth = c.smooth;
        auto& over = rect(40, 40, 80, 0x3366CC);
        over.alpha = 0.5;
        picture(*c.texture, 100, 100, 80).smooth = c.smooth;
        draw();
        EXPECT_EQ(calls(), c.calls) << "smooth " << c.smooth;
        EXPECT_TRUE(near(at(20, 5), kRed));
        // Half of #3366CC over red, and over black where nothing is under it.
        EXPECT_TRUE(near(at(45, 75), {153, 51, 102, 255}, 3)) << "smooth " << c.smooth;
        EXPECT_TRUE(near(at(85, 45), {26, 51, 102, 255}, 3)) << "smooth " << c.smooth;
        EXPECT_TRUE(near(at(105, 105), kRed)) << "the later picture stays on top";
    }
}

TEST_F(Batches, AKeptLayerLeavesTheBatchesAroundItOpenAndKeptLayersDrawTogether) {
    auto red = solidTexture(4, 4, kRed);
    picture(red, 0, 0, 40);
    for (int i = 0; i < 3; ++i) {
        auto& glowing = rect(100 + 120 * i, 300, 40, 0x00FF00);
        glowing.filters.push_back(Filter::glow(Color::rgb(0x0000FF), 6, 6, 2));
    }
    picture(red, 0, 600, 40);
    draw();
    const std::vector<std::uint8_t> fresh = pixels;
    const int freshCalls = calls();
    draw();
    // The pictures in one batch, the three kept layers from one surface in another.
    EXPECT_EQ(calls(), 2);
    EXPECT_LT(calls(), freshCalls);
    EXPECT_TRUE(pixels == fresh) << "a kept frame differs from the fresh one";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(near(at(120 + 120 * i, 320), {0, 255, 0, 255})) << i;
        EXPECT_GT(at(97 + 120 * i, 320).b, 60) << i;
    }
    EXPECT_TRUE(near(at(20, 620), kRed));

    // A layer drawn over a picture keeps the order where they overlap.
    picture(red, 110, 310, 20);
    draw();
    draw();
    EXPECT_TRUE(near(at(120, 320), kRed)) << "drawn after the layer, so on top of it";
}

// More kept pictures than the shared surface holds (at twice the size, 16 fit),
// and ones that go and come back: every frame shows each of them right.
TEST_F(Batches, KeptLayersPastTheSharedSurfaceStillShowRight) {
    constexpr int kCount = 40;
    std::vector<ColorRect*> glowing;
    for (int i = 0; i < kCount; ++i) {
        auto& r = rect(10 + (i % 5) * 140, 10 + (i / 5) * 150, 100, static_cast<std::uint32_t>(0x20 + i * 5));
        r.filters.push_back(Filter::glow(Color::rgb(0xFF0000), 6, 6, 2));
        glowing.push_back(&r);
    }
    auto expectAll = [&](const char* when) {
        for (int i = 0; i < kCount; ++i) {
            if (!glowing[static_cast<std::size_t>(i)]->visible) continue;
            const double x = 10 + (i % 5) * 140, y = 10 + (i / 5) * 150;
            EXPECT_TRUE(near(at(x + 50, y + 50), {0, 0, 0x20 + i * 5, 255})) << when << " " << i;
            EXPECT_GT(at(x - 3, y + 50).r, 60) << when << " " << i;
        }
    };
    for (int frame = 0; frame < 3; ++frame) {
        draw(2);
        expectAll("steady");
    }
    for (std::size_t i = 0; i < glowing.size(); i += 2) glowing[i]->visible = false;
    draw(2);
    draw(2);
    expectAll("half");
    for (std::size_t i = 0; i < glowing.size(); i += 2) glowing[i]->visible = true;
    for (int frame = 0; frame < 3; ++frame) {
        draw(2);
        expectAll("back");
    }
    EXPECT_TRUE(near(at(5, 5), kBlack));
}

// A picture inside a layer whose texture is uploaded again (as the glyph atlas
// is when a text needs new glyphs) draws what is waiting before the layer has
// drawn anything of its own: what the layer draws after that still shows.
struct Repainted : Image {
    using Image::Image;
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override {
        texture().texture->editPixels();
        Image::drawSelf(r, world, alpha, blend);
    }
};

TEST_F(Batches, ALayerThatDrawsWhatWaitsBeforeItsOwnStillShows) {
    auto red = solidTexture(4, 4, kRed);
    picture(red, 0, 0, 40);  // waiting when the layer begins
    auto& glowing = root().add<Repainted>(TextureRegion::whole(red));
    glowing.setSize(60, 60);
    glowing.moveTo(200, 200);
    glowing.filters.push_back(Filter::glow(Color::rgb(0x0000FF), 6, 6, 2));
    for (int frame = 0; frame < 2; ++frame) {
        draw();
        EXPECT_TRUE(near(at(20, 20), kRed)) << frame;
        EXPECT_TRUE(near(at(230, 230), kRed)) << frame;
        EXPECT_GT(at(197, 230).b, 60) << frame;
    }
}

// A filtered text field puts in place only what its glyphs and their glow cover,
// not its whole box: a picture beside the glyphs, inside the box, leaves the
// kept pictures of both fields in one batch.
TEST_F(Batches, AKeptLayerCoversOnlyWhatItsContentAndFilterReach) {
    ASSERT_TRUE(registerSystemFonts());
    auto red = solidTexture(4, 4, kRed);
    TextFormat f;
    f.size = 20;
    f.color = Color::rgb(0xFFFFFF);
    f.wrap = false;
    auto field = [&](double x) {
        auto& t = root().add<TextField>(240, 30, "I", f);
        t.moveTo(x, 100);
        t.filters = {Filter::glow(Color::rgb(0x0000FF), 3, 3, 4)};
    };
    field(0);
    picture(red, 120, 100, 30);
    field(160);
    draw();
    const std::vector<std::uint8_t> fresh = pixels;
    draw();
    EXPECT_EQ(calls(), 2);
    EXPECT_TRUE(pixels == fresh) << "a kept frame differs from the fresh one";
    EXPECT_TRUE(near(at(135, 115), kRed));
    int brightest = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 100; y < 130; ++y) brightest = std::max(brightest, at(x, y).g);
    EXPECT_GT(brightest, 200) << "the white glyph shows";
}
