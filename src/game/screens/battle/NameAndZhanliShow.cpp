/*
 * Draws a fixed strip with one text field on it, and keeps the name only in that field, so
 * resetPanel and teamName both go straight to it.
 */
#include "screens/battle/NameAndZhanliShow.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kTextSize = 26;
constexpr std::uint32_t kNameColour = 0xFFF4D6;
}  // namespace

NameAndZhanliShow::NameAndZhanliShow(const std::string& teamName) {
    name = "NameAndZhanliShow";
    touchable = false;
    auto& strip = add<Image>(sharedTexture("nameandzhanlibg"));
    strip.setSize(kWidth, kHeight);
    TextFormat f;
    f.size = kTextSize;
    f.bold = true;
    f.color = Color::rgb(kNameColour);
    f.align = TextFormat::Align::Center;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    name_ = &add<TextField>(kNameWidth, kHeight, teamName, f);
    // Starts the 200 wide field at 520, so the name is centred in the strip's right end and not in
    // the whole strip.
    name_->moveTo(kWidth - kNameWidth, 0);
}

void NameAndZhanliShow::resetPanel(const std::string& teamName) {
    name_->setText(teamName);
}

const std::string& NameAndZhanliShow::teamName() const {
    return name_->text();
}

}  // namespace orl::game
