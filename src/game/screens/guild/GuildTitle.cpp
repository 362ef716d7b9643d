/*
 * Lays out a band across the screen's width with three icon and number pairs and a back button
 * over it. The numbers are formatted once during construction, and the text nodes are kept only so
 * that they can be read back.
 */
#include "screens/guild/GuildTitle.h"

#include "foundation/tools/GameConst.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr double kHeight = 110;
// The counters start at 226, 392 and 558. Each frame is 150 wide, which leaves 16 between them and
// ends the last at 708 of 720.
constexpr double kFirstCounter = 226, kCounterPitch = 166;
}  // namespace

GuildTitle::GuildTitle(const std::array<Counter, 3>& counters, std::function<void()> onBack) {
    name = "GuildTitle";
    auto& band = add<Image>(sharedTexture("title"));
    band.setSize(guild::kScreenW, kHeight);
    band.touchable = false;
    // The counters read in the short form of every other title bar.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const double left = kFirstCounter + kCounterPitch * static_cast<double>(i);
        guild::frame(*this, "bardi", Rect{left, 32, 150, 46});
        // The icon overlaps the frame's left end and stops at left + 48, just before the number.
        guild::picture(*this, counters[i].icon, left - 8, 26).setSize(56, 56);
        texts_[i] = &guild::label(*this, Rect{left + 50, 32, 98, 46}, GameConst::getNumberString(counters[i].value), 22,
                                  guild::kWhite);
    }
    auto arrow = std::make_unique<Image>(sharedTexture("backimg"));
    back_ = &add<UIButton>(2, std::move(onBack), std::move(arrow));
    back_->name = "GuildTitle.back";
    back_->moveTo(14, 16);
}

// The index is not checked; it must be 0 to 2.
const std::string& GuildTitle::counterText(int i) const {
    return texts_[static_cast<std::size_t>(i)]->text();
}

}  // namespace orl::game
