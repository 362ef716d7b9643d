/*
 * Draws a number as three yellow digit pictures side by side, replacing the previous ones on each
 * call.
 */
#include "screens/modes/shilianta/ShilianNumer.h"

#include <fmt/format.h>

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr std::size_t kDigits = 3;
}

void ShilianNumer::showNumer(int n) {
    for (Image* d : digits_) d->disPose();
    digits_.clear();
    // Short numbers are padded with zeros, 7 to 007; n must lie in 0 to 999, as just three
    // characters are kept.
    const std::string text = fmt::format("{:03}", n);
    shown_ = text.substr(0, kDigits);
    double x = 0;
    for (char c : shown_) {
        auto& d = add<Image>(sharedTexture(std::string("yellow") + c));
        d.setScale(kScale);
        d.moveTo(x, 0);
        digits_.push_back(&d);
        x += kPitch;
    }
}

}  // namespace orl::game
