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

// Two ways of drawing less: a smooth picture whose texels lie one on each pixel
// is sampled as the nearest texel, and a batch of opaque pictures replaces what
// is under it without blending. Neither shows: a scaled picture in the same batch
// stays smooth, and a picture that is faded, tinted or partly clear still blends.
TEST_F(Batches, TexelOnPixelAndOpaquePicturesLookAsDrawnSmoothlyAndBlended) {
    // Black and white texels, and an opaque and a half-clear texture.
    auto stripes = makeTexture(2, 1, [](int x, int) { return x ? kWhite : Rgba{0, 0, 0, 255}; });
    auto opaque = solidTexture(4, 4, {0, 0, 255, 255});
    auto halfClear = makeTexture(4, 4, [](int x, int) { return x < 2 ? Rgba{0, 0, 255, 255} : Rgba{0, 0, 255, 128}; });
    root().add<ColorRect>(720, 1280, Color::rgb(0xFF0000));
    auto& oneToOne = root().add<Image>(TextureRegion::whole(stripes));
    oneToOne.moveTo(10, 10);
    auto& scaled = root().add<Image>(TextureRegion::whole(stripes));
    scaled.setSize(64, 16);
    scaled.moveTo(100, 10);
    auto& faded = picture(opaque, 0, 100, 40);
    faded.alpha = 0.5;
    picture(opaque, 50, 100, 40);
    picture(opaque, 100, 100, 40).color = Color::rgb(0x808080);
    picture(halfClear, 150, 100, 40);
    draw();
    EXPECT_TRUE(near(at(10, 10), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(at(11, 10), kWhite, 0));
    EXPECT_TRUE(near(at(132, 15), {128, 128, 128, 255}, 12)) << "the scaled picture blends between its texels";
    EXPECT_TRUE(near(at(20, 120), {128, 0, 127, 255}, 2)) << "faded";
    EXPECT_TRUE(near(at(70, 120), {0, 0, 255, 255}, 0)) << "opaque";
    EXPECT_TRUE(near(at(120, 120), {0, 0, 128, 255}, 1)) << "tinted";
    EXPECT_TRUE(near(at(155, 120), {0, 0, 255, 255}, 0)) << "opaque part";
    EXPECT_TRUE(near(at(185, 120), {127, 0, 128, 255}, 2)) << "clear part";
}

namespace {
// Pixels that are had again from elsewhere: the renderer drops them after the upload.
struct Again : PixelSource {
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> take() override { return pixels; }
};
}  // namespace

// What the renderer learns of a texture's pixels (opaque or not, where it is
// white) it learns before it lets them go.
TEST_F(Batches, PixelsHadFromASourceAreReadBeforeTheyAreDropped) {
    auto source = std::make_shared<Again>();
    const auto pattern = makeTexture(8, 8, [](int x, int y) {
        if (x >= 2 && x < 6 && y >= 2 && y < 6) return kWhite;
        return x < 1 ? Rgba{0, 0, 255, 128} : Rgba{0, 0, 255, 255};
    });
    source->pixels = pattern->pixels();
    auto fromSource = std::make_shared<Texture>(8, 8, source, "again");
    root().add<ColorRect>(720, 200, Color::rgb(0xFF0000));
    auto& over = root().add<Image>(TextureRegion::whole(fromSource));
    over.setSize(80, 80);
    over.moveTo(100, 100);
    rect(150, 150, 10, 0x00FF00);
    draw();
    EXPECT_TRUE(fromSource->pixels().empty()) << "the pixels were not dropped";
    EXPECT_TRUE(near(at(104, 120), {127, 0, 128, 255}, 2)) << "the half-clear column blends over the red";
    EXPECT_TRUE(near(at(120, 110), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(at(155, 155), {0, 255, 0, 255}, 0));
    EXPECT_EQ(calls(), 2) << "the green rectangle joins the picture's batch";
}

namespace {
// Pixels given in bands of three rows, with the facts read as they were made.
struct InBands : PixelSource {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int wholeTakes = 0;
    std::vector<std::uint8_t> take() override {
        ++wholeTakes;
        return pixels;
    }
    std::optional<PixelBands> takeBands() override {
        PixelBands out;
        out.rowsPerBand = 3;
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (std::size_t at = 0; at < pixels.size(); at += 3 * row)
            out.bands.emplace_back(pixels.begin() + at, pixels.begin() + std::min(pixels.size(), at + 3 * row));
        out.facts = readPixelFacts(width, static_cast<int>(pixels.size() / row),
                                   [&](int y) { return pixels.data() + row * y; });
        return out;
    }
};
}  // namespace

// A picture uploaded band by band draws the same pixels as one uploaded whole,
// keeps none of them in memory, and its white block still serves solid colour.
TEST_F(Batches, APictureUploadedInBandsDrawsAsOneUploadedWhole) {
    const auto whole = makeTexture(8, 8, [](int x, int y) {
        if (x >= 2 && x < 6 && y >= 2 && y < 6) return kWhite;
        return Rgba{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(30 * y), 200, 255};
    });
    auto source = std::make_shared<InBands>();
    source->pixels = whole->pixels();
    source->width = 8;
    auto banded = std::make_shared<Texture>(8, 8, source, "banded");
    picture(whole, 0, 0, 80);
    picture(banded, 100, 0, 80);
    draw();
    EXPECT_EQ(source->wholeTakes, 0) << "the bands were joined";
    EXPECT_TRUE(banded->pixels().empty());
    for (int y = 5; y < 80; y += 10)
        for (int x = 5; x < 80; x += 10) EXPECT_TRUE(near(at(100 + x, y), at(x, y), 0)) << x << "," << y;

    // Only the banded picture now, with solid colour over it: one draw.
    root().removeChildren();
    picture(banded, 100, 0, 80);
    rect(120, 20, 10, 0x00FF00);
    draw();
    EXPECT_EQ(calls(), 1) << "the solid colour did not join the banded picture's batch";
    EXPECT_TRUE(near(at(125, 25), {0, 255, 0, 255}, 0));
}
