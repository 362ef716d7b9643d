#pragma once
// One bullet comment: a translucent bar as wide as its text, the text in the
// colour of the sender's VIP class.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class DanmuBar : public Node {
public:
    static constexpr double kPixelsPerByte = 20, kHeight = 50, kBarAlpha = 0.8;

    DanmuBar(const std::string& text, int colourClass);
    const std::string& damustring() const { return text_; }
    double barWidth() const { return width_; }
    static int colourOf(int colourClass);

private:
    std::string text_;
    double width_;
};

}  // namespace orl::game
