/*
 * Renders the host's stage into a byte buffer and looks up pixels in design coordinates, with
 * helpers that build textures and compare colours. A test adds nodes under root(), calls draw(),
 * which stores the pixels with their width, height and scale, then passes what at() returns to
 * near(). These fields describe the latest draw(), so a change to the stage shows in at() only
 * after another draw().
 */
#pragma once
// Draws a headless stage and reads its pixels, for tests that probe colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "platform/display/Image.h"
#include "platform/host/HeadlessHost.h"

namespace orl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend std::ostream& operator<<(std::ostream& o, const Rgba& c) {
        return o << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// Within tolerance on each channel.
inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 3) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " where " << want << " was wanted";
}

// A texture of one colour (straight RGBA in, premultiplied stored).
inline TexturePtr solidTexture(int w, int h, Rgba c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // Integer division truncates: c.r = 200 with c.a = 128 gives 25600 / 255 = 100. With an
        // alpha of 0 the stored colour is 0 too.
        px[i] = static_cast<std::uint8_t>(c.r * c.a / 255);
        px[i + 1] = static_cast<std::uint8_t>(c.g * c.a / 255);
        px[i + 2] = static_cast<std::uint8_t>(c.b * c.a / 255);
        px[i + 3] = static_cast<std::uint8_t>(c.a);
    }
    return std::make_shared<Texture>(w, h, std::move(px));
}

// A texture whose pixels come from fn(x, y) (straight RGBA).
template <class F>
TexturePtr makeTexture(int w, int h, F fn) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = fn(x, y);
            // Rows lie one after another, four bytes a pixel: in a texture 10 wide, (3, 2) starts
            // at byte (2 × 10 + 3) × 4 = 92.
            std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = static_cast<std::uint8_t>(c.r * c.a / 255);
            p[1] = static_cast<std::uint8_t>(c.g * c.a / 255);
            p[2] = static_cast<std::uint8_t>(c.b * c.a / 255);
            p[3] = static_cast<std::uint8_t>(c.a);
        }
    return std::make_shared<Texture>(w, h, std::move(px));
}

struct PixelProbe : ::testing::Test {
    HeadlessHost host;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    double scale = 1;

    Node& root() { return host.stage().root(); }

    void draw(double s = 1) {
        scale = s;
        pixels = host.pixels(width, height, s);
        // A failed ASSERT_ returns from draw() only; the calling test runs on unless it checks
        // HasFatalFailure().
        ASSERT_FALSE(pixels.empty()) << host.glError();
    }
    // The pixel under a design point.
    Rgba at(double x, double y) const {
        // The casts cut the fraction off: at scale 1.5, x = 3 gives 4.5 and so column 4.
        const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
        if (px < 0 || py < 0 || px >= width || py >= height) return {-1, -1, -1, -1};
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(py) * width + px) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace orl::test
