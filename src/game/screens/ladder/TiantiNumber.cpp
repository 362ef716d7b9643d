/*
 * Draws a number as a row of digit pictures, replacing the previous row on each call.
 */
#include "screens/ladder/TiantiNumber.h"

#include <string>

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

TiantiNumber::TiantiNumber() {
    name = "TiantiNumber";
    scaleX = 1.2;
    scaleY = 1.5;
    touchable = false;
}

void TiantiNumber::showNumer(std::int64_t n) {
    removeChildren();
    double at = 0;
    for (char d : std::to_string(n)) {
        auto& digit = add<Image>(sharedTexture(std::string("yellow") + d));
        digit.x = at;
        // For 12, "yellow1" sits at 0 and "yellow2" at the first picture's width.
        at += digit.drawWidth();
    }
}

}  // namespace orl::game
