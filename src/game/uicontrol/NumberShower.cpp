/*
 * Draws a number as a row of pictures, one for each character of its decimal text, rebuilding the
 * row on each call.
 */
#include "uicontrol/NumberShower.h"

#include <string>

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

NumberShower::NumberShower() : digits_(&add<Node>()) {
    name = "NumberShower";
}

void NumberShower::setNumber(std::int64_t number) {
    digits_->removeChildren();
    const std::string text = std::to_string(number);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A minus sign names a picture "-" like the digits do.
        auto& digit = digits_->add<Image>(sharedTexture(std::string(1, text[i])));
        digit.touchable = false;
        // With pictures 30 wide the digits start at x 1, 26 and 51; the step uses each picture's
        // own width.
        digit.moveTo(1 + static_cast<double>(i) * (digit.drawWidth() - kOverlap), 0);
    }
}

}  // namespace orl::game
