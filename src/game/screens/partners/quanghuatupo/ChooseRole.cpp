/*
 * A strip thumbnail that reads the partner's name and template id once, when built, and reports
 * taps by partner id. A tap does not light the frame by itself: the owner calls choosed and
 * unchoosed, and the frame's visibility is the record of the choice that isChosen reads back.
 */
#include "screens/partners/quanghuatupo/ChooseRole.h"

#include <cmath>

#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/display/Image.h"
#include "screens/partners/PartnerArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

ChooseRole::ChooseRole(const std::string& partnerId, std::function<void(const std::string&)> choose)
    : pid_(partnerId), choose_(std::move(choose)) {
    Partener partner(partnerId);
    name_ = partner.getPartnerName();
    bid_ = partner.getBasicId();
    Node::name = "ChooseRole";
    auto& back = add<Image>(sharedTexture("partnermovbg"));
    back.setSize(kSize, kSize);
    auto& frame = partners::picture(*this, "kuang_jin", 0, 0);
    frame.setSize(kSize, kSize);
    frame.visible = false;
    frame_ = &frame;
    if (auto clip = partners::roleClip(bid_, 0.8 * 0.6)) {
        clip->moveTo(kSize / 2, kSize - 6);
        addChild(std::move(clip));
    }
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) {
            // Only the horizontal start is kept, because the strip scrolls sideways and a sideways
            // move must not count as a choice.
            startX_ = e.global.x;
        } else if (e.phase == TouchEvent::Phase::Ended && std::abs(e.global.x - startX_) < partners::kTapSlop) {
            if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
            if (choose_) choose_(pid_);
        }
    });
}

void ChooseRole::choosed() {
    frame_->visible = true;
}

void ChooseRole::unchoosed() {
    frame_->visible = false;
}

bool ChooseRole::isChosen() const {
    return frame_->visible;
}

}  // namespace orl::game
