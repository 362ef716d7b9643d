#pragma once
// Text on the display list: Chinese and Latin, bold, italic, colour, alignment,
// wrapping between characters, tabs and line breaks, clipped to its box. Glyphs
// are rasterised on demand at the window's real scale; layout is cached.

#include <cstdint>
#include <string>

#include "platform/display/Fonts.h"
#include "platform/display/Node.h"

namespace orl {

struct TextLayout;

struct TextFormat {
    std::string font = "main";  // a font registered with Fonts
    double size = 24;
    Color color = Color::rgb(0xFFFFFF);
    bool bold = false;
    bool italic = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    enum class VAlign { Top, Center, Bottom } valign = VAlign::Top;
    bool wrap = true;
    double leading = 0;  // extra space between lines
};

class TextField : public Node {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setFormat(const TextFormat& f);
    const TextFormat& format() const { return format_; }
    void setSize(double w, double h);
    // The box (after autoSize has grown or shrunk it to the text).
    double boxWidth() const;
    double boxHeight() const;
    // Size of the laid-out text (may exceed the box; drawing clips).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Grow the box to the text: both ways without wrapping, only in height with it.
    bool autoSize = false;

    // Where a caret before code point i of the shown text stands, in this node's
    // space: x, line top and line height in w = 0, h. i may be the text's length.
    Rect caretRect(std::size_t i) const;
    // The box of code point i of the shown text: its pen, advance, line top and height.
    Rect charRect(std::size_t i) const;
    // The caret index nearest to a point of this node's space.
    std::size_t indexAt(Point local) const;
    // Times the text was laid out (the layout is kept until text, format or size change).
    std::uint64_t layoutPasses() const { return layoutPasses_; }
    // Layout passes of every text field of the process (for the benchmark).
    static std::uint64_t allLayoutPasses();

    Rect contentBounds() const override;

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    struct Layout;
    const TextLayout& layout() const;
    void invalidate();

    std::string text_;
    TextFormat format_;
    double w_, h_;  // the box as set
    mutable std::unique_ptr<Layout> layout_;
    mutable std::uint64_t layoutPasses_ = 0;
};

}  // namespace orl
