// The sampling half of GlRenderer's fill savings: which quads show the same
// sampled nearest (texel on pixel, or stretched along runs of equal texels),
// and which sample opaque texels only, so that they write their pixels
// outright and need not blend.
#include <algorithm>
#include <cmath>

#include "platform/render/GlRenderer.h"

namespace orl {

namespace {

constexpr double kEps = 1e-3;
// How much further a smooth sample may reach than half a texel: a rasteriser's
// coordinates are not exact.
constexpr double kReachSlack = 1.0 / 32;

bool whole(double v) {
    return std::fabs(v - std::round(v)) < kEps;
}

// The texels [from, to) that samples of a quad's side may read along one axis:
// exactly its own when it lies texel on pixel there, else half a texel more on
// each side (and clamped to the texture, whose edges repeat).
void reach(double start, double size, bool onPixel, int texels, int& from, int& to) {
    const double lo = std::min(start, start + size), hi = std::max(start, start + size);
    if (onPixel) {
        from = static_cast<int>(std::lround(lo));
        to = static_cast<int>(std::lround(hi));
    } else {
        from = static_cast<int>(std::floor(lo - 0.5 - kReachSlack));
        to = static_cast<int>(std::floor(hi + 0.5 + kReachSlack)) + 1;
    }
    from = std::clamp(from, 0, texels);
    to = std::clamp(to, 0, texels);
}

}  // namespace

bool GlRenderer::samplesOpaque(unsigned name, const Rect& uv, bool smooth) const {
    if (textures_.opaque(name)) return true;
    const double r = (smooth ? 0.5 : 0) + kReachSlack;
    const double u0 = std::min(uv.x, uv.right()), u1 = std::max(uv.x, uv.right());
    const double v0 = std::min(uv.y, uv.bottom()), v1 = std::max(uv.y, uv.bottom());
    return textures_.opaqueTexels(name, static_cast<int>(std::floor(u0 - r)), static_cast<int>(std::floor(v0 - r)),
                                  static_cast<int>(std::ceil(u1 + r)), static_cast<int>(std::ceil(v1 + r)));
}

bool GlRenderer::nearestSame(unsigned name, const Quad& q, const Letterbox& map, bool& flat) const {
    flat = false;
    const Point& a = q.corner[0];
    const Point& b = q.corner[1];
    const Point& c = q.corner[2];
    const Point& d = q.corner[3];
    // Upright or mirrored: each axis of the texture runs along one of the screen's.
    if (a.y != b.y || c.y != d.y || a.x != c.x || b.x != d.x) return false;
    // An axis lies texel on pixel when it is unscaled and texel edges fall on pixel edges.
    const double w = (b.x - a.x) * map.scale, h = (c.y - a.y) * map.scale;
    const bool onX = std::fabs(std::fabs(w) - std::fabs(q.uv.w)) < kEps && whole(a.x * map.scale + map.x) &&
                     whole(q.uv.x) && whole(q.uv.w);
    const bool onY = std::fabs(std::fabs(h) - std::fabs(q.uv.h)) < kEps && whole(a.y * map.scale + map.y) &&
                     whole(q.uv.y) && whole(q.uv.h);
    if (onX && onY) return saving(kNearestOnPixel);
    if (!saving(kNearestFlat)) return false;
    auto it = textures_.uploaded.find(name);
    if (it == textures_.uploaded.end()) return false;
    const Uploaded& u = it->second;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    reach(q.uv.x, q.uv.w, onX, u.width, x0, x1);
    reach(q.uv.y, q.uv.h, onY, u.height, y0, y1);
    // Along an axis that is stretched, every line across it must be one run of
    // equal texels over what the samples read.
    if (!onX && !u.rows.cover(y0, y1, x0, x1)) return false;
    if (!onY && !u.columns.cover(x0, x1, y0, y1)) return false;
    flat = true;
    return true;
}

}  // namespace orl
