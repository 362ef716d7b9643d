#pragma once
// Draws SVG sources into pictures with librsvg and cairo. Every source sees the
// shared palette (gradients such as "gold" or "wood") as if it were its own.

#include <string>
#include <string_view>

#include "Image.h"

namespace orl::bake {

// A rectangle in SVG user units.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

class SvgRenderer {
public:
    // palette: the inside of a <defs> element, put at the start of every source.
    explicit SvgRenderer(std::string palette = {}) : palette_(std::move(palette)) {}

    // A whole document at its own width and height times scale.
    Image renderDocument(std::string_view svg, const std::string& sourceName, double scale) const;
    // SVG elements drawn in the coordinates of `box`, which becomes the picture
    // (box.w × scale by box.h × scale pixels).
    Image renderFragment(std::string_view elements, const std::string& sourceName, const Box& box, double scale) const;

private:
    Image render(const std::string& svg, const std::string& sourceName, double scale, const Box* box) const;
    std::string palette_;
};

}  // namespace orl::bake
