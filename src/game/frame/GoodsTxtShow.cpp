#include "frame/GoodsTxtShow.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/display/TextField.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr double kTextSize = 36;
constexpr double kCharWidth = 36;
constexpr double kLineHeight = 50;
constexpr int kGreen = 0x00FF00;
// A dark, heavy rim keeps the green readable over light screens and sets each
// line apart from the one it rises over.
constexpr int kRimColour = 0x0A2205;
constexpr double kRimBlur = 4;
constexpr double kRimStrength = 12;
constexpr double kStartSize = 4;
// Each line rides on a dark pill, so it reads over grass and faces alike.
constexpr const char* kPlate = "goodsplate";
constexpr double kPlatePadX = 22, kPlatePadY = 2;
}  // namespace

GoodsTxtShow::GoodsTxtShow(const std::string& text)
    : baseW_(kCharWidth * static_cast<double>(text::charLength(text))), baseH_(kLineHeight) {
    name = "GoodsTxtShow";
    touchable = false;
    visible = false;
    TextFormat f;
    f.size = kTextSize;
    f.color = Color::rgb(kGreen);
    f.bold = true;
    f.wrap = false;
    f.align = TextFormat::Align::Center;
    field_ = &add<TextField>(baseW_, baseH_, text, f);
    const double plateW = std::min(baseW_, field_->textWidth()) + 2 * kPlatePadX;
    auto& plate = addAt<PartnerBaidi>(0, plateW, baseH_ - 2 * kPlatePadY, kPlate);
    plate.moveTo((baseW_ - plateW) / 2, kPlatePadY);
    plate.touchable = false;

    field_->filters = {Filter::glow(Color::rgb(kRimColour), kRimBlur, kRimBlur, kRimStrength)};
    everyFrame([this] { frame(); });
}

const std::string& GoodsTxtShow::text() const {
    return field_->text();
}

void GoodsTxtShow::restAt(double cx, double cy) {
    restX_ = cx - baseW_ / 2;
    restY_ = cy - baseH_ / 2;
}

void GoodsTxtShow::startShow() {
    started_ = true;
    visible = true;
    phase_ = 0;
    frames_ = 0;
    width_ = baseW_ * kStartSize;
    setScale(kStartSize);
    // The centre already stands where the line will rest.
    moveTo(restX_ - (kStartSize - 1) / 2 * baseW_, restY_ - (kStartSize - 1) / 2 * baseH_);
}

void GoodsTxtShow::frame() {
    if (!started_ || finished_) return;
    ++frames_;
    if (phase_ == 0) {
        width_ -= baseW_ / 4;
        setScale(width_ / baseW_);
        x += baseW_ / 8;
        y += baseH_ / 8;
        if (frames_ == kPopFrames) {
            phase_ = 1;
            frames_ = 0;
            setScale(1);
            moveTo(restX_, restY_);
        }
        return;
    }
    y -= kRise;
    alpha -= kFade;
    if (frames_ == kRiseFrames) {
        alpha = 0;
        finished_ = true;
    }
}

}  // namespace orl::game
