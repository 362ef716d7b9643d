/*
 * Floats a value or the dodge mark on one shared holder: showTxt picks what is visible and starts
 * a frame subscription, and step moves and fades the holder until it hides both and drops the
 * subscription.
 */
#include "screens/battle/BattleTextSprite.h"

#include <algorithm>

#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "screens/battle/BattleNumber.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kMarkScale = 2;
constexpr double kNumberScale = 2;
// A long number moves left so that it ends this far inside the screen's right edge.
constexpr double kScreenW = 720, kEdgeGap = 10;
}  // namespace

BattleTextSprite::BattleTextSprite() : holder_(&add<Node>()) {
    name = "BattleTextSprite";
    touchable = false;
    auto& mark = holder_->add<Image>(sharedTexture("shanbi"));
    mark.setScale(kMarkScale);
    mark.visible = false;
    mark_ = &mark;
    number_ = &holder_->add<BattleNumber>();
    number_->setScale(kNumberScale);
    number_->visible = false;
}

void BattleTextSprite::showTxt(std::int64_t value, int kind) {
    static constexpr int kStyleOfKind[] = {BattleNumber::GREEN, BattleNumber::YELLOW, BattleNumber::RED};
    if (kind >= DODGE) {
        mark_->visible = true;
    } else {
        number_->setNumer(value, kStyleOfKind[kind < 0 ? YELLOW : kind]);
        // The right edge in screen units with the number at x 0: for a sprite at 300 and a scaled
        // number 450 wide that is 750, so x becomes 720 - 10 - 750 = -40.
        const double right = localToGlobal({0, 0}).x + number_->localBounds().right() * kNumberScale;
        number_->x = std::min(0.0, kScreenW - kEdgeGap - right);
        number_->visible = true;
        mark_->visible = false;
    }
    // A float already running keeps its subscription, since a second one would run step twice a
    // frame.
    if (floating_) return;
    floating_ = true;
    frames_ = Loop::current().enterFrame().connect(whileAlive([this] {
        if (onStage()) step();
    }));
}

void BattleTextSprite::step() {
    holder_->y -= kRise;
    holder_->alpha -= kFade;
    if (holder_->alpha > kHideAt) return;
    holder_->moveTo(0, 0);
    holder_->alpha = 1;
    mark_->visible = false;
    number_->visible = false;
    floating_ = false;
    frames_.reset();
}

}  // namespace orl::game
