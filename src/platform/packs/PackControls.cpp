/*
 * Wraps skins built from a pack as touch-driven buttons, check boxes and value bars. A touch runs
 * through the button's listener to press, which scales the skin from the pose saved at
 * construction. A release inside calls onClick before clicked_ is emitted, so a check box has
 * already flipped and raised changed_ when click listeners run.
 */
#include "platform/packs/PackControls.h"

#include <algorithm>

namespace orl {

PackButton::PackButton(std::unique_ptr<Node> skin) : skin_(&addChild(std::move(skin))) {
    // Saved before the first press, since press computes from this pose and not from the current
    // one; repeated presses therefore cannot drift.
    rest_ = {skin_->x, skin_->y, skin_->scaleX, skin_->scaleY};
    area_ = skin_->boundsIn(this);
    listen(touch(), [this](TouchEvent& e) {
        if (!enabled_) return;
        const bool inside = localBounds().contains(e.localTo(*this));
        switch (e.phase) {
            case TouchEvent::Phase::Began:
                press(true);
                break;
            case TouchEvent::Phase::Moved:
                press(inside);
                break;
            case TouchEvent::Phase::Ended: {
                // Read before press(false) clears it. It is false when the last move had left the
                // button, so that release is no click.
                const bool wasDown = down_;
                press(false);
                if (wasDown && inside) {
                    onClick();
                    clicked_.emit();
                }
                break;
            }
        }
    });
}

void PackButton::setEnabled(bool on) {
    enabled_ = on;
    touchable = on;
    // Disabling during a touch must release the skin here, because the listener ignores the
    // touch's end while disabled.
    if (!on) press(false);
}

void PackButton::press(bool down) {
    if (down == down_) return;
    down_ = down;
    // Shrink about the skin's centre while held.
    const Rect b = skin_->localBounds();
    const double k = down ? kPressedScale : 1;
    skin_->scaleX = rest_.scaleX * k;
    skin_->scaleY = rest_.scaleY * k;
    // Half of the lost size is added to the position. With bounds from 0 to 100 and a rest scale
    // of 1, k = 0.95 moves x by 50 * 0.05 = 2.5, so the skin spans 2.5 to 97.5 and its centre
    // stays at 50.
    skin_->x = rest_.x + (b.x + b.w / 2) * rest_.scaleX * (1 - k);
    skin_->y = rest_.y + (b.y + b.h / 2) * rest_.scaleY * (1 - k);
}

PackCheckBox::PackCheckBox(std::unique_ptr<Node> skin) : PackButton(std::move(skin)) {
    setSelected(false);
}

void PackCheckBox::setSelected(bool on) {
    selected_ = on;
    if (Node* n = skin().getChildByName("on")) n->visible = on;
    if (Node* n = skin().getChildByName("off")) n->visible = !on;
}

void PackCheckBox::onClick() {
    setSelected(!selected_);
    changed_.emit(selected_);
}

PackProgressBar::PackProgressBar(std::unique_ptr<Node> skin) : skin_(&addChild(std::move(skin))) {
    if (Node* bar = skin_->getChildByName("bar")) {
        bar_ = bar->handle<Node>();
        // The full bounds are kept so that setValue cuts from them and not from an earlier clip:
        // at a width of 200, the value 0.25 shows 50.
        barBounds_ = bar->localBounds();
    }
    touchable = false;
}

void PackProgressBar::setValue(double v) {
    value_ = std::clamp(v, 0.0, 1.0);
    if (Node* bar = bar_.get()) bar->setClipRect(Rect{barBounds_.x, barBounds_.y, barBounds_.w * value_, barBounds_.h});
}

}  // namespace orl
