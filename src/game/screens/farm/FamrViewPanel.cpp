/*
 * Builds a card from a tier frame, an optional figure, a name and a power line, and turns a tap on
 * it into a call of the visit callback. Only the frame takes touches, and the listener tells a tap
 * from a drag by comparing where the touch began and ended.
 */
#include "screens/farm/FamrViewPanel.h"

#include <algorithm>

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kFrameW = 116, kFrameH = 119;
constexpr double kTapSlop = 10;
}  // namespace

const char* FamrViewPanel::frameOf(int id) {
    // One frame a tier; flash gold and anything above gold take the last, anything below white the first.
    static constexpr const char* kFrames[] = {"bbg", "vbg", "lbg", "zbg", "jbg"};
    // Flash gold is asked for by id, apart from the tier number, so it gets the last frame
    // whatever PartnerTier::of gives for it.
    if (PartnerTier::isFlashGold(id) || PartnerTier::of(id) > PartnerTier::kGold) return "sbg";
    // The clamp keeps the index inside the array; subtracting kWhite makes white entry 0, and a
    // tier two above white gives "lbg".
    return kFrames[std::clamp(PartnerTier::of(id), PartnerTier::kWhite, PartnerTier::kGold) - PartnerTier::kWhite];
}

FamrViewPanel::FamrViewPanel(Visit visit, std::string userId, const std::string& roleId, const std::string& power,
                             std::string playerName)
    : visit_(std::move(visit)), userId_(std::move(userId)), name_(std::move(playerName)) {
    name = "FamrViewPanel." + userId_;
    auto& frame = add<Image>(sharedTexture(frameOf(text::toInt(roleId))));
    frame.setSize(kFrameW, kFrameH);
    // A role without a clip leaves a card with frame, name and power that can still be tapped.
    if (auto clip = modeart::figure(roleId)) {
        clip->setScale(0.9);
        clip->moveTo(kFrameW / 2, kFrameH - 12);
        addChild(std::move(clip));
    }
    add<TextField>(140, 30, name_, modeart::textFormat(22, 0xFFF4D8, true, TextFormat::Align::Center))
        .moveTo(-12, kFrameH + 2);
    auto& icon = add<Image>(sharedTexture("power"));
    icon.setSize(26, 26);
    icon.moveTo(4, kFrameH + 34);
    add<TextField>(90, 30, power, modeart::textFormat(20, 0xFFE680, true)).moveTo(32, kFrameH + 34);
    // Child 0 is the frame, so it has to stay the first node added; figure and texts over it let
    // touches through.
    for (int i = 0; i < numChildren(); ++i) childAt(i)->touchable = i == 0;
    Point began;
    // The lambda keeps its own copy of began between events, which is why it is mutable.
    listen(touch(), [this, began](TouchEvent& e) mutable {
        if (e.phase == TouchEvent::Phase::Began) began = e.global;
        if (e.phase != TouchEvent::Phase::Ended) return;
        // A move of 10 or more on either axis counts as a drag: 9 across and 9 down is still a
        // tap, 10 across is not.
        if (std::abs(e.global.x - began.x) >= kTapSlop || std::abs(e.global.y - began.y) >= kTapSlop) return;
        e.stopPropagation();
        if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
        if (visit_) visit_(true, name_, userId_);
    });
}

}  // namespace orl::game
