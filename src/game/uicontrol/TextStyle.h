#pragma once
// Builds a text format from its size and colour, naming only what differs from
// the plain one (left, top, wrapping, the main font, not bold):
//
//     TextFormat f = TextStyle(24, 0xFFF3D0).bold().centred().middle().oneLine();
//     add<TextField>(300, 40, "第1名", TextStyle(30, kInk).title());

#include <cstdint>
#include <string>

#include "platform/display/TextField.h"

namespace orl::game {

class TextStyle {
public:
    TextStyle(double size, std::uint32_t rgb) {
        format_.size = size;
        format_.color = Color::rgb(rgb);
    }

    TextStyle& bold(bool on = true) {
        format_.bold = on;
        return *this;
    }
    TextStyle& align(TextFormat::Align a) {
        format_.align = a;
        return *this;
    }
    TextStyle& centred() { return align(TextFormat::Align::Center); }
    TextStyle& right() { return align(TextFormat::Align::Right); }
    // Centred on the box's height.
    TextStyle& middle() {
        format_.valign = TextFormat::VAlign::Center;
        return *this;
    }
    // One line that does not wrap.
    TextStyle& oneLine() {
        format_.wrap = false;
        return *this;
    }
    // The lettering font, bold.
    TextStyle& title() {
        format_.font = "title";
        format_.bold = true;
        return *this;
    }
    TextStyle& font(std::string name) {
        format_.font = std::move(name);
        return *this;
    }

    const TextFormat& format() const { return format_; }
    operator TextFormat() const { return format_; }

private:
    TextFormat format_;
};

}  // namespace orl::game
