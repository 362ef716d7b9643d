/*
 * Shows one partner as a clip with an icon above it, both driven by a single repeating timer. The
 * public calls mostly set state: addExp starts the rise and resetMy asks for a swap, while tick
 * moves the icon and builds the next clip once the hop has reached its last frame. While the main
 * screen is hidden tick returns at once, so a rise or a swap waits and resumes later.
 */
#include "screens/expedition/mainpanel/WalkingRole.h"

#include "platform/core/Timer.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

WalkingRole::WalkingRole(int roleid) : roleid_(roleid) {
    name = "WalkingRole";
    touchable = false;
    auto& shadow = addChild(figurePicture("sha"));
    shadow.moveTo(kShadowAt.x, kShadowAt.y);
    clipHolder_ = &add<Node>();
    exp_ = &add<Image>(sharedTexture("exp"));
    exp_->moveTo(kExpAt.x, kExpAt.y);
    exp_->visible = false;
    buildClip();
    makeTimer(kTickMs, 0, [this] { tick(); }).start();
}

void WalkingRole::buildClip() {
    clipHolder_->removeChildren();
    // Cleared because the old clip has just left the holder; it stays null when the role has no
    // clip, a case that resetMy and tick both test for.
    clip_ = nullptr;
    if (auto clip = expedition::roleClip(roleid_)) {
        clip->setScale(kClipScale);
        clip->play("play");
        clip_ = &static_cast<MovieClip&>(clipHolder_->addChild(std::move(clip)));
    }
}

void WalkingRole::addExp() {
    // A strike during a rise starts the icon over from -90; at one unit a tick it needs 50 ticks
    // to reach -140 and hide.
    exp_->y = kExpAt.y;
    exp_->visible = true;
    rising_ = true;
}

void WalkingRole::resetMy(int roleid) {
    nextRoleid_ = roleid;
    swapPending_ = true;
    // Without a clip there is no hop to wait for, so tick is called directly and swaps at once if
    // the main screen is shown.
    if (clip_) {
        // The hop plays once and rests on its last frame until the swap.
        clip_->setLoop(false);
        clip_->play("win");
    } else
        tick();
}

void WalkingRole::tick() {
    if (!expedition::mainScreenShown()) return;
    if (rising_) {
        exp_->y -= 1;
        if (exp_->y <= kExpTop) {
            exp_->visible = false;
            exp_->y = kExpAt.y;
            rising_ = false;
        }
    }
    if (swapPending_ && (!clip_ || clip_->currentFrame() >= clip_->lastFrame())) {
        swapPending_ = false;
        roleid_ = nextRoleid_;
        buildClip();
    }
}

}  // namespace orl::game
