#pragma once
// The one mapping from the 720×1280 design space to a surface of real pixels:
// the largest whole fit, centred, with bars on the two free sides.

#include <algorithm>
#include <cmath>

#include "platform/render/Geometry.h"

namespace orl {

struct Letterbox {
    static constexpr double kDesignWidth = 720;
    static constexpr double kDesignHeight = 1280;

    double scale = 1;     // real pixels per design pixel
    double x = 0, y = 0;  // where design (0, 0) lands, in pixels

    static Letterbox fit(int pixelWidth, int pixelHeight) {
        Letterbox l;
        l.scale = std::max(1e-6, std::min(pixelWidth / kDesignWidth, pixelHeight / kDesignHeight));
        // Whole-pixel offsets keep the edges of pixel art on pixel edges.
        l.x = std::floor((pixelWidth - kDesignWidth * l.scale) / 2);
        l.y = std::floor((pixelHeight - kDesignHeight * l.scale) / 2);
        return l;
    }
    Point toPixels(Point design) const { return {design.x * scale + x, design.y * scale + y}; }
    Point toDesign(Point pixels) const { return {(pixels.x - x) / scale, (pixels.y - y) / scale}; }
    Rect toPixels(const Rect& design) const {
        return {design.x * scale + x, design.y * scale + y, design.w * scale, design.h * scale};
    }
    Rect toDesign(const Rect& pixels) const {
        return {(pixels.x - x) / scale, (pixels.y - y) / scale, pixels.w / scale, pixels.h / scale};
    }
    // The design area in pixels.
    Rect viewport() const { return toPixels(Rect{0, 0, kDesignWidth, kDesignHeight}); }
};

}  // namespace orl
