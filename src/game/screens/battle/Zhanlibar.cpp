/*
 * Draws life as a number over a fill that moves under a fixed mask instead of being resized.
 * Number and fill are set separately and neither is worked out from the other, so a change of life
 * needs both calls, while resetPanel sets both at once.
 */
#include "screens/battle/Zhanlibar.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kTitleWidth = 70;
constexpr double kBarX = kTitleWidth;
constexpr double kNumberWidth = 200;
constexpr double kNumberInset = 14;
constexpr double kTextSize = 24;
constexpr std::uint32_t kTitleColour = 0xFFE7A8;
}  // namespace

Zhanlibar::Zhanlibar(std::int64_t startValue) {
    name = "Zhanlibar";
    touchable = false;
    TextFormat title;
    title.size = kTextSize;
    title.bold = true;
    title.color = Color::rgb(kTitleColour);
    title.valign = TextFormat::VAlign::Center;
    add<TextField>(kTitleWidth, kBarHeight, "血量", title);

    // The fill slides left inside a fixed mask of the same picture.
    auto& holder = add<Node>();
    holder.moveTo(kBarX, 0);
    bar_ = &holder.add<Image>(sharedTexture("zhanlibar"));
    bar_->setSize(kBarWidth, kBarHeight);
    auto mask = std::make_unique<Image>(sharedTexture("zhanlibar"));
    mask->setSize(kBarWidth, kBarHeight);
    holder.setMask(std::move(mask));

    TextFormat number;
    number.size = kTextSize;
    number.bold = true;
    number.align = TextFormat::Align::Right;
    number.valign = TextFormat::VAlign::Center;
    number_ = &add<TextField>(kNumberWidth, kBarHeight, "", number);
    number_->moveTo(kBarX + kBarWidth - kNumberWidth - kNumberInset, 0);
    // Comes last because it writes through number_ and bar_, which are only set above.
    resetPanel(startValue);
}

void Zhanlibar::resetPanel(std::int64_t value) {
    setZhanli(value);
    setWidth(1);
}

void Zhanlibar::setZhanli(std::int64_t value) {
    value_ = value;
    number_->setText(std::to_string(value));
}

void Zhanlibar::setWidth(double fraction) {
    fraction = std::min(fraction, 1.0);
    // A fraction of 0.25 puts x at -317.25 and leaves 105.75 of the 423 showing. A negative
    // fraction is not raised to 0 here; it pushes the fill fully out of the mask, and fillWidth()
    // then reports 0.
    bar_->x = -kBarWidth * (1 - fraction);
}

double Zhanlibar::fillWidth() const {
    return std::clamp(kBarWidth + bar_->x, 0.0, kBarWidth);
}

}  // namespace orl::game
