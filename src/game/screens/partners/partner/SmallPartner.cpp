/*
 * A touchable portrait that tells a tap from a drag by how far the finger moved between Began and
 * Ended. A tap shows the mark and then passes the stored partner record to the callback given at
 * construction. The cell does not clear its mark when another cell is tapped; its owner does that
 * through backtexture.
 */
#include "screens/partners/partner/SmallPartner.h"

#include <cmath>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/display/Image.h"
#include "screens/partners/PartnerArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

SmallPartner::SmallPartner(const std::string& pid, std::function<void(const Partener&)> showFun)
    : partnerid_(pid), partner_(pid), show_(std::move(showFun)) {
    name = "SmallPartner";
    // The touch area is the whole cell, the mark included.
    auto& mark = add<Image>(sharedTexture("choosedPartner"));
    mark.setSize(kSize, kSize);
    mark.visible = false;
    mark_ = &mark;
    auto& floor = add<ColorRect>(kSize, kSize, Color::rgb(0, 0));
    floor.name = "SmallPartner.cell";
    if (auto clip = partners::roleClip(partner_.getBasicId(), 0.5)) {
        clip->moveTo(kSize / 2, kSize - 6);
        addChild(std::move(clip));
    }
    auto& frame = partners::picture(*this, partners::tierFrame(partner_.getBasicId()), 0, 0);
    frame.setSize(kSize, kSize);
    listen(touch(), [this](TouchEvent& e) { touchCell(e); });
}

bool SmallPartner::chosen() const {
    return mark_->visible;
}

void SmallPartner::backtexture() {
    mark_->visible = false;
}

void SmallPartner::touchCell(TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
        start_ = e.global;
        return;
    }
    if (e.phase != TouchEvent::Phase::Ended) return;
    if (std::abs(e.global.x - start_.x) >= partners::kTapSlop || std::abs(e.global.y - start_.y) >= partners::kTapSlop)
        return;
    if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
    // The mark goes on before the callback, so an owner that clears or inspects cells inside it
    // already finds this one chosen.
    mark_->visible = true;
    if (show_) show_(partner_);
}

}  // namespace orl::game
