/*
 * Draws the total power as digit pictures beside a label and a flame. showNumer() either draws a
 * value at once or sets a target and a step, which frame() then works through while the main
 * screen is shown. Progress is kept in GameConst::oldNumer and not in the object, so a newly built
 * badge carries on from the value last reached.
 */
#include "screens/expedition/mainpanel/FireNumber.h"

#include <algorithm>
#include <string>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr std::int32_t kSmall = 1000;
constexpr std::int32_t kMedium = 100000;
constexpr double kWideMargin = 40, kNarrowMargin = 20;
constexpr Point kFlameAt{-10, 30};
constexpr Point kLabelAt{-70, 6};
constexpr Point kDigitsAt{10, 8};
}  // namespace

FireNumbers::FireNumbers() : digits_(&add<Node>()) {
    name = "FireNumbers";
    touchable = false;
    everyFrame([this] { frame(); });
}

double FireNumbers::margin() const {
    if (shown_ < kSmall) return kWideMargin;
    if (shown_ < kMedium) return kNarrowMargin;
    return 0;
}

void FireNumbers::showNumer(std::int32_t n) {
    target_ = n;
    const std::int32_t last = GameConst::oldNumer;
    // Only a rise over an earlier value is counted up. A first value (0 means none yet), an equal
    // one or a fall is drawn directly.
    if (last != 0 && last < n) {
        // From 1000 to 1600 the step is 10. A rise of 30 would divide to 0 and never advance,
        // hence the minimum of 1; a rise of 119 also gives 1 and takes longer than kFramesToCount.
        step_ = std::max<std::int32_t>(1, (n - last) / kFramesToCount);
        counting_ = true;
        return;
    }
    counting_ = false;
    GameConst::oldNumer = n;
    draw(n);
}

void FireNumbers::frame() {
    if (!counting_ || !expedition::mainScreenShown()) return;
    // Added in 64 bits so that a value near the 32-bit limit cannot overflow before the
    // comparison.
    const std::int64_t next = static_cast<std::int64_t>(GameConst::oldNumer) + step_;
    if (next <= target_) {
        GameConst::oldNumer = static_cast<std::int32_t>(next);
        draw(GameConst::oldNumer);
        return;
    }
    // A step that would pass the target lands exactly on it and ends the count.
    GameConst::oldNumer = target_;
    counting_ = false;
    draw(target_);
}

void FireNumbers::draw(std::int32_t n) {
    // Set before margin() is called, which reads it: 999 is indented by 40, 1000 by 20 and 100000
    // not at all.
    shown_ = n;
    digits_->removeChildren();
    const std::string text = std::to_string(n);
    const double left = margin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto& d = digits_->add<Image>(sharedTexture(std::string("red") + text[i]));
        d.setSize(kDigitSize, kDigitSize);
        d.moveTo(left + kDigitPitch * static_cast<double>(i), 0);
    }
}

FireNumber::FireNumber() {
    name = "FireNumber";
    touchable = false;
    if (auto flame = expedition::effectClip("mc_fire")) {
        flame->moveTo(kFlameAt.x, kFlameAt.y);
        flame->play(1);
        addChild(std::move(flame));
    }
    numbers_ = &add<FireNumbers>();
    numbers_->moveTo(kDigitsAt.x, kDigitsAt.y);
    add<Image>(sharedTexture("firezhanli")).moveTo(kLabelAt.x, kLabelAt.y);
}

void FireNumber::resetPanel() {
    if (SocketData* data = GameConst::socketData.get()) numbers_->showNumer(data->getzhanli());
}

void FireNumber::setNumber(std::int32_t n) {
    numbers_->showNumer(n);
}

}  // namespace orl::game
