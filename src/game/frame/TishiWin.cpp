#include "frame/TishiWin.h"

#include "foundation/date/Lookups.h"
#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kBox{60, 532, 600, 216};
constexpr Rect kTitle{60, 552, 600, 40};
constexpr Rect kMessage{110, 610, 500, 130};
constexpr double kTextSize = 30;
constexpr int kTitleColour = 0xF6E75A;
constexpr int kMessageColour = 0xFFFEF1;
// The light texts get a dark rim, so they read on the light parchment box.
constexpr int kRimColour = 0x3A2418;
constexpr double kRimBlur = 3;
constexpr double kRimStrength = 10;
// The box's parchment is dark-inset where the light title and message stand, so they read.
constexpr Rect kInset{kBox.x + 18, kBox.y + 16, kBox.w - 36, kBox.h - 32};
constexpr const char* kInsetArt = "kuangbg";
}  // namespace

TishiWin::TishiWin(const std::string& message, std::function<void()> onClose)
    : message_(message), onClose_(std::move(onClose)) {
    name = "TishiWin";
    dialog::addPanel(*this, kBox);
    auto& inset = add<PartnerBaidi>(kInset.w, kInset.h, kInsetArt);
    inset.moveTo(kInset.x, kInset.y);
    inset.touchable = false;

    TextFormat title;
    title.size = kTextSize;
    title.color = Color::rgb(kTitleColour);
    title.align = TextFormat::Align::Center;
    title.wrap = false;
    auto& titleLine = add<TextField>(kTitle.w, kTitle.h, GetLanguageText::gettext(kTitleCode), title);
    titleLine.moveTo(kTitle.x, kTitle.y);
    titleLine.filters = {Filter::glow(Color::rgb(kRimColour), kRimBlur, kRimBlur, kRimStrength)};
    titleLine.touchable = false;

    TextFormat body;
    body.size = kTextSize;
    body.color = Color::rgb(kMessageColour);
    body.align = TextFormat::Align::Center;
    body.valign = TextFormat::VAlign::Top;
    auto& text = add<TextField>(kMessage.w, kMessage.h, message_, body);
    text.moveTo(kMessage.x, kMessage.y);
    text.filters = {Filter::glow(Color::rgb(kRimColour), kRimBlur, kRimBlur, kRimStrength)};
    text.name = "tishiText";
    text.touchable = false;

    makeTimer(kShowMs, 1, [this] { close(); }).start();
}

void TishiWin::close() {
    // The function runs once the popup is gone; it may well open another.
    auto then = std::move(onClose_);
    disPose();
    if (then) then();
}

}  // namespace orl::game
