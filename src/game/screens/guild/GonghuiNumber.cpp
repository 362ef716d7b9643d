/*
 * Draws a number as a row of digit pictures, rebuilding the whole row on every call.
 */
#include "screens/guild/GonghuiNumber.h"

#include <string>

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

void GonghuiNumber::showNumer(std::int64_t num) {
    while (numChildren() > 0) childAt(0)->disPose();
    double left = 0;
    // A negative number is drawn as a single 0.
    for (char c : std::to_string(num < 0 ? 0 : num)) {
        auto& digit = add<Image>(sharedTexture(std::string(1, c)));
        digit.moveTo(left, 0);
        digit.touchable = false;
        left += digit.drawWidth();
    }
}

}  // namespace orl::game
