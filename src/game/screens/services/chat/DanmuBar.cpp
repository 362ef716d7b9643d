/*
 * Sizes a bar by the byte length of its text in GB encoding and centres the text on it in a single
 * line.
 */
#include "screens/services/chat/DanmuBar.h"

#include <array>

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kTextSize = 30;
// The text colour of each colour class of a line, from 1 (no VIP) to 5 (VIP 10 and above).
constexpr std::array<int, 5> DanmuColourClass{0xFFFFFF, 0x00FF00, 0x007FFF, 0x7F00FF, 0xFFFF00};
}  // namespace

int DanmuBar::colourOf(int colourClass) {
    // Classes count from 1, so class 3 reads entry 2, 0x007FFF; a class outside 1 to 5 falls back
    // to white.
    if (colourClass < 1 || colourClass > static_cast<int>(DanmuColourClass.size())) return DanmuColourClass[0];
    return DanmuColourClass[static_cast<std::size_t>(colourClass - 1)];
}

// At 20 pixels a byte, a text of 10 GB bytes gets a bar 200 wide.
DanmuBar::DanmuBar(const std::string& text, int colourClass)
    : text_(text), width_(kPixelsPerByte * static_cast<double>(text::gbLength(text))) {
    touchable = false;
    auto& bar = add<Image>(sharedTexture("danmubar"));
    bar.setSize(width_, kHeight);
    bar.alpha = kBarAlpha;
    TextFormat f = services::format(kTextSize, colourOf(colourClass), TextFormat::Align::Center);
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    services::label(*this, {0, 0, width_, kHeight}, text, f);
}

}  // namespace orl::game
