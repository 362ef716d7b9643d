#include "frame/BuiltPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace orl::game::BuiltPictures {

namespace {

struct Rgb {
    double r, g, b;
};
constexpr Rgb kOutline{0x4a / 255.0, 0x2a / 255.0, 0x12 / 255.0};

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb hex(int c) {
    return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
}

// Paints each pixel from a function of its centre that gives colour and coverage.
TexturePtr paint(int w, int h, const char* name, const std::function<void(double, double, Rgb&, double&)>& shade) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c{0, 0, 0};
            double a = 0;
            shade(x + 0.5, y + 0.5, c, a);
            a = std::clamp(a, 0.0, 1.0);
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 1.0) * a * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 1.0) * a * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 1.0) * a * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return std::make_shared<Texture>(w, h, std::move(px), name);
}

// Signed distance to a rounded rectangle centred in a w × h box, inset by m.
double roundedBox(double x, double y, double w, double h, double m, double radius) {
    const double hx = w / 2 - m - radius, hy = h / 2 - m - radius;
    const double qx = std::abs(x - w / 2) - hx, qy = std::abs(y - h / 2) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double cover(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// A plate: outline, a body shaded from top to bottom, and a gloss on its upper half.
TexturePtr plate(int w, int h, const char* name, double radius, Rgb top, Rgb bottom, double outline, double gloss) {
    return paint(w, h, name, [=](double x, double y, Rgb& c, double& a) {
        const double d = roundedBox(x, y, w, h, 1, radius);
        a = cover(d);
        if (a <= 0) return;
        const double t = y / h;
        c = mix(top, bottom, t);
        if (d > -outline) {
            c = kOutline;
            return;
        }
        // Light from above: a soft band along the upper edge.
        if (y < h * 0.45) c = mix(c, Rgb{1, 1, 1}, gloss * (1 - y / (h * 0.45)));
        // A thin inner rim, darker, under the outline.
        if (d > -outline - 2) c = mix(c, kOutline, 0.35);
    });
}

}  // namespace

TextureRegion loadingBg() {
    return TextureRegion::whole(paint(120, 120, "LoadingBg", [](double x, double y, Rgb& c, double& a) {
        constexpr int kBeads = 12;
        constexpr double kRing = 42, kBead = 8;
        constexpr double kPlate = 56, kPlateOpacity = 0.55;
        const double cx = x - 60, cy = y - 60;
        // A dark round plate under the beads, so they and the percentage read over any screen.
        const double plate = cover(std::hypot(cx, cy) - kPlate);
        if (plate > 0) {
            a = plate * kPlateOpacity;
            c = hex(0x1e1208);
        }
        for (int i = 0; i < kBeads; ++i) {
            const double ang = 2 * std::numbers::pi * i / kBeads;
            const double bx = std::cos(ang) * kRing, by = std::sin(ang) * kRing;
            const double d = std::hypot(cx - bx, cy - by) - kBead;
            const double beadCover = cover(d) * (0.25 + 0.75 * i / (kBeads - 1));
            if (beadCover > 0) {
                // Gold with a dark-brown rim, laid over the plate.
                const Rgb bead = d > -2 ? kOutline : mix(hex(0xffe27a), hex(0xd89a2a), (cy - by + kBead) / (2 * kBead));
                c = a > 0 ? mix(c, bead, beadCover) : bead;
                a = std::max(a, beadCover);
            }
        }
    }));
}

TextureRegion enterButton() {
    return TextureRegion::whole(plate(300, 96, "enterbtn", 30, hex(0xffd65a), hex(0xc7761c), 3.5, 0.45));
}

TextureRegion serverFrame() {
    return TextureRegion::whole(plate(440, 78, "severframe", 16, hex(0xf6e4bb), hex(0xd9bb85), 4, 0.3));
}

}  // namespace orl::game::BuiltPictures
