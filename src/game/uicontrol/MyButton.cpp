#include "uicontrol/MyButton.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Timer.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kShrinkStep = 2;  // points of width and height lost per frame
}

MyButton::MyButton(const std::string& textureName, std::function<void()> onClick)
    : MyButton(sharedTexture(textureName), std::move(onClick)) {
    name = textureName;
}

MyButton::MyButton(TextureRegion texture, std::function<void()> onClick)
    : inner_(&add<Node>()), image_(&inner_->add<Image>(std::move(texture))), onClick_(std::move(onClick)) {
    rearm_ = &makeTimer(kRearmMs, 1, [this] { armed_ = true; });
    listen(touch(), [this](TouchEvent& e) { onTouch(e); });
    everyFrame([this] {
        if (shrinking_) shrinkStep();
    });
}

void MyButton::upState(TextureRegion texture) {
    image_->setTexture(std::move(texture));
}
void MyButton::upState(const std::string& textureName) {
    upState(sharedTexture(textureName));
}

void MyButton::onTouch(TouchEvent& e) {
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            if (!armed_) return;
            if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
            if (!held_) {
                // A screen may have scaled or mirrored the inner container; the
                // press returns to that, not to the picture's own size.
                held_ = true;
                rest_ = {inner_->x, inner_->y, inner_->scaleX, inner_->scaleY};
                restWidth_ = inner_->width();
            }
            shrinking_ = scaleWhenDown_ != 1;
            return;
        case TouchEvent::Phase::Moved:
            return;
        case TouchEvent::Phase::Ended:
            // A release anywhere clicks, also when the press came while disarmed
            // and the button has been armed again since.
            restore();
            if (!armed_) return;
            armed_ = false;
            rearm_->reset();
            rearm_->start();
            if (onClick_) {
                auto click = onClick_;  // the click may release this button
                guarded("button click", click);
            }
            return;
    }
}

void MyButton::shrinkStep() {
    inner_->setWidth(inner_->width() - kShrinkStep);
    inner_->setHeight(inner_->height() - kShrinkStep);
    // A mirrored container grows leftwards from its x, so it moves the other way.
    inner_->x += (inner_->scaleX < 0 ? -kShrinkStep : kShrinkStep) / 2;
    inner_->y += (inner_->scaleY < 0 ? -kShrinkStep : kShrinkStep) / 2;
    if (inner_->width() < scaleWhenDown_ * restWidth_) shrinking_ = false;
}

void MyButton::restore() {
    shrinking_ = false;
    if (!held_) return;
    held_ = false;
    inner_->scaleX = rest_.scaleX;
    inner_->scaleY = rest_.scaleY;
    inner_->moveTo(rest_.x, rest_.y);
}

}  // namespace orl::game
