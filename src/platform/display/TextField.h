#pragma once
// Text on the display list: Chinese and Latin, bold, italic, colour, alignment,
// wrapping between characters, tabs and line breaks, clipped to its box. Glyphs
// are rasterised on demand at the window's real scale; layout is cached.

#include <string>

#include "platform/display/Node.h"

namespace orl {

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
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    // Size of the laid-out text (may exceed the box; drawing clips).
    double textWidth();
    double textHeight();
    bool autoSize = false;  // grow the box to the text

    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) override;

private:
    struct Layout;
    std::string text_;
    TextFormat format_;
    double w_, h_;
    std::unique_ptr<Layout> layout_;
};

// The fonts text can use, by name: "main" is the body font, "title" the lettering.
namespace fonts {
bool registerFont(const std::string& name, const std::string& path);
// The scale from design pixels to real pixels, for crisp glyphs.
void setPixelScale(double s);
}  // namespace fonts

}  // namespace orl
