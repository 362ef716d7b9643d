/*
 * Draws a number as a row of pictures, replacing the previous row on each call; a picture's name
 * is its style's stem plus "add" or a digit.
 */
#include "screens/battle/BattleNumber.h"

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// Indexed by the style constants, so the order must match them.
constexpr const char* kStems[] = {"red", "yellow", "green", "result"};
}

BattleNumber::BattleNumber() : digits_(&add<Node>()) {
    name = "BattleNumber";
    touchable = false;
}

void BattleNumber::setNumer(std::int64_t number, int style) {
    number_ = number;
    style_ = style >= RED && style <= RESULT ? style : YELLOW;
    digits_->removeChildren();
    const std::string stem = kStems[style_];
    auto draw = [&](const std::string& picture, double at) {
        auto& img = digits_->add<Image>(sharedTexture(picture));
        img.name = picture;
        img.x = at;
    };
    if (style_ != RESULT) draw(stem + "add", 0);
    const std::string text = std::to_string(number < 0 ? -number : number);
    // In YELLOW, 305 gives yellowadd at 0, then yellow3, yellow0 and yellow5 at 30, 60 and 90.
    // RESULT leaves the first slot empty.
    for (std::size_t i = 0; i < text.size(); ++i) draw(stem + text[i], kPitch * static_cast<double>(i + 1));
}

std::string BattleNumber::pictures() const {
    std::string out;
    for (int i = 0; i < digits_->numChildren(); ++i) {
        if (!out.empty()) out += " ";
        out += digits_->childAt(i)->name;
    }
    return out;
}

}  // namespace orl::game
