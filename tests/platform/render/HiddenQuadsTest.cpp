// What a later opaque quad hides is left out, and a large quad it hides in part
// is cut around it: each screen is drawn both with every quad whole and as
// usual, and the two pictures must be the same.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/GlRenderer.h"
#include "platform/render/PixelProbe.h"

using namespace orl;
using namespace orl::test;

namespace {
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kParchment{230, 200, 150, 255};

// A 64 × 64 page with an opaque 32 × 32 square in its middle and nothing
// around it, as an atlas has: smooth sampling at the square's edges reads the
// clear texels beside it.
TexturePtr pageWithSquare() {
    return makeTexture(64, 64,
                       [](int x, int y) { return x >= 16 && x < 48 && y >= 16 && y < 48 ? kParchment : kClear; });
}

// A panel whose corners are clear over a quarter of its side (rounded art).
TexturePtr roundedPanel() {
    return makeTexture(32, 32, [](int x, int y) {
        const int dx = std::min(x, 31 - x), dy = std::min(y, 31 - y);
        return dx + dy < 8 ? kClear : kParchment;
    });
}

struct Hidden : PixelProbe, ::testing::WithParamInterface<const char*> {
    Hidden() { ::setenv("ORLENDIA_TEXTURE_SLOTS", GetParam(), 1); }
    ~Hidden() override { ::unsetenv("ORLENDIA_TEXTURE_SLOTS"); }

    Image& picture(const TextureRegion& region, double x, double y, double w, double h) {
        auto& img = root().add<Image>(region);
        img.setSize(w, h);
        img.moveTo(x, y);
        return img;
    }
    // A backdrop of eight colours across the screen, stretched smoothly.
    void backdrop() {
        auto t = makeTexture(4, 2, [](int x, int y) { return Rgba{x * 60, y * 200, 255 - x * 60, 255}; });
        picture(TextureRegion::whole(t), 0, 0, 720, 1280);
    }
    // Draws the screen with every quad whole and as usual, and gives the largest
    // difference of a channel between the two pictures.
    int drawBoth() {
        draw();
        host.renderer()->setDropHidden(false);
        draw();
        const std::vector<std::uint8_t> whole = pixels;
        host.renderer()->setDropHidden(true);
        draw();
        int most = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) most = std::max(most, std::abs(whole[i] - pixels[i]));
        return most;
    }
    int hidden() { return host.renderer()->hiddenQuads(); }
    int cut() { return host.renderer()->cutQuads(); }
};

}  // namespace

TEST_P(Hidden, WhatAnOpaquePanelHidesIsLeftOutOrCutAndThePictureStaysTheSame) {
    backdrop();
    // Pictures of three textures behind the panel, wholly inside it.
    for (int i = 0; i < 3; ++i) picture(TextureRegion::whole(solidTexture(8, 8, kRed)), 250 + i * 60, 500, 40, 40);
    auto& dim = root().add<ColorRect>(720, 1280, Color::rgb(0x000000));
    dim.alpha = 0.6;
    // The page's square stretched to a panel: only its middle writes outright.
    const TextureRegion square{pageWithSquare(), {16, 16, 32, 32}, 0, 0, 32, 32};
    picture(square, 160, 340, 400, 600);
    // Drawn after the panel, inside it: stays.
    auto& over = picture(TextureRegion::whole(solidTexture(8, 8, {0, 0, 255, 255})), 300, 600, 50, 50);
    over.alpha = 0.5;

    EXPECT_LE(drawBoth(), 1);
    EXPECT_EQ(hidden(), 3);
    EXPECT_EQ(cut(), 2) << "the backdrop and the dim are cut around the panel";
    EXPECT_TRUE(near(at(360, 450), kParchment, 1));
    EXPECT_TRUE(near(at(325, 625), {115, 100, 202, 255}, 3)) << "the half-clear picture over the panel";
    EXPECT_TRUE(near(at(100, 100), {0, 0, 102, 255}, 3)) << "the dimmed backdrop beside the panel";
}

// Panels that do not write all of their pixels outright hide nothing, or only
// where they do; each is drawn over a backdrop with a red square under its
// middle and one under its corner.
TEST_P(Hidden, OnlyWhatWritesItsPixelsOutrightHidesWhatIsUnder) {
    struct Case {
        const char* what;
        bool rounded;
        double alpha;
        BlendMode mode;
        double rotation;
        double scaleX;
        bool smooth;
        int hidden;  // of the two squares
    };
    const Case cases[] = {
        {"opaque", false, 1, BlendMode::Normal, 0, 1, true, 2},
        {"opaque, sampled nearest", false, 1, BlendMode::Normal, 0, 1, false, 2},
        {"mirrored", false, 1, BlendMode::Normal, 0, -1, true, 2},
        {"rounded corners", true, 1, BlendMode::Normal, 0, 1, true, 1},
        {"faded", false, 0.99, BlendMode::Normal, 0, 1, true, 0},
        {"added", false, 1, BlendMode::Add, 0, 1, true, 0},
        {"turned", false, 1, BlendMode::Normal, 0.3, 1, true, 0},
        {"drawn without blending, faded", false, 0.5, BlendMode::None, 0, 1, true, 2},
    };
    const auto plain = solidTexture(32, 32, kParchment);
    const auto rounded = roundedPanel();
    for (const Case& c : cases) {
        root().removeChildren();
        backdrop();
        picture(TextureRegion::whole(solidTexture(8, 8, kRed)), 340, 620, 40, 40);
        picture(TextureRegion::whole(solidTexture(4, 4, kRed)), 202, 442, 30, 30);
        auto& panel = picture(TextureRegion::whole(c.rounded ? rounded : plain), 0, 0, 320, 400);
        panel.pivotX = 160;
        panel.pivotY = 200;
        panel.moveTo(360, 640);
        panel.alpha = c.alpha;
        panel.blendMode = c.mode;
        panel.rotation = c.rotation;
        panel.scaleX = c.scaleX;
        panel.smooth = c.smooth;
        EXPECT_LE(drawBoth(), 1) << c.what;
        EXPECT_EQ(hidden(), c.hidden) << c.what;
        if (c.hidden == 0) {
            EXPECT_EQ(cut(), 0) << c.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, Hidden, ::testing::Values("1", "8"),
                         [](const auto& slots) { return std::string("slots") + slots.param; });
