#include "platform/render/Renderer.h"

namespace orl {

Rect Filter::expand(const Rect& bounds, const std::vector<Filter>& filters) {
    double l = 0, t = 0, r = 0, b = 0;
    for (const Filter& f : filters) {
        if (f.kind == Kind::Saturation) continue;
        // One pixel more, for the smooth sampling of the edge.
        const double bx = std::fabs(f.blurX) * kReach + 1, by = std::fabs(f.blurY) * kReach + 1;
        l = std::max(l, bx + std::max(0.0, -f.offsetX));
        r = std::max(r, bx + std::max(0.0, f.offsetX));
        t = std::max(t, by + std::max(0.0, -f.offsetY));
        b = std::max(b, by + std::max(0.0, f.offsetY));
    }
    return {bounds.x - l, bounds.y - t, bounds.w + l + r, bounds.h + t + b};
}

}  // namespace orl
