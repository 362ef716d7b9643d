/*
 * Animates one unit inside a holder node, so that knocks shift the holder while the unit's own
 * place stays untouched. On stage, each enter-frame tick runs step, which loops the idle frames
 * and carries a knock's movement; a knock ends by starting settle_, whose tick returns the holder
 * to 0,0 and the clip to idle. The red copy is sent to the same frames by toFrame and shown for a
 * moment by beHit. Once winJump has run, step is no longer called and a second listener loops the
 * jump.
 */
#include "screens/battle/RoleMove.h"

#include <algorithm>
#include <string>

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"

namespace orl::game {

namespace {
constexpr int kVerticalSpeeds[] = {6, 4, 2};
constexpr int kHorizontalSpeeds[] = {6, 4, 2, 0};
constexpr std::uint32_t kRed = 0xFF0000;

// Null when the packs are not there or give no such clip; the unit then works without a picture,
// so clip_ and red_ need a check before use.
std::unique_ptr<MovieClip> unitClip(int basicId) {
    const std::string name = "mc_juese_" + std::to_string(GameConst::demoRole(basicId));
    std::unique_ptr<MovieClip> clip;
    if (GameConst::packassets) clip = GameConst::packassets->buildMovieClip(name);
    if (!clip) log::problemOnce("clip:" + name, "a battle unit has no clip " + name);
    return clip;
}
}  // namespace

RoleMove::RoleMove(int basicId, int roleId, std::unique_ptr<Image> shadow)
    : basicId_(basicId), roleId_(roleId), holder_(&add<Node>()) {
    name = "RoleMove";
    touchable = false;
    if (auto c = unitClip(basicId)) clip_ = &static_cast<MovieClip&>(holder_->addChild(std::move(c)));
    if (shadow) {
        shadow->moveTo(kShadowX, kShadowY);
        holder_->addChild(std::move(shadow), clip_ ? 0 : -1);
    }
    if (clip_) {
        if (auto c = unitClip(basicId)) {
            red_ = &static_cast<MovieClip&>(holder_->addChild(std::move(c)));
            red_->setColor(Color::rgb(kRed));
            red_->visible = false;
        }
    }
    toFrame(1, true);
    flash_ = &makeTimer(kFlashMs, 0, [this] {
        if (red_) red_->visible = false;
        flash_->stop();
    });
    settle_ = &makeTimer(kSettleMs, 1, [this] { settle(); });
    listen(Loop::current().enterFrame(), [this] {
        if (!jumping_ && onStage()) step();
    });
}

int RoleMove::verticalSpeed() const {
    return kVerticalSpeeds[std::clamp(vSpeed_, 0, 2)];
}

int RoleMove::horizontalSpeed() const {
    return kHorizontalSpeeds[std::clamp(hSpeed_, 0, 3)];
}

void RoleMove::setVturn(int direction, int speedIndex) {
    vDir_ = direction;
    vSpeed_ = speedIndex;
}

void RoleMove::setHturn(int direction, int speedIndex) {
    hDir_ = direction;
    hSpeed_ = speedIndex;
}

void RoleMove::toFrame(int frame, bool playOn) {
    for (MovieClip* c : {clip_, red_}) {
        if (!c) continue;
        if (playOn)
            c->play(frame);
        else
            c->stop(frame);
    }
}

void RoleMove::step() {
    // A frame is acted on once it has had its time on screen: when the clip leaves it.
    if (clip_) {
        const int now = clip_->currentFrame();
        // Last seen on 17 and now elsewhere, the idle loop goes back to 1 before it runs into the
        // reaction frames; a finished reaction instead waits on 18 until settle.
        if (!reacting_ && seen_ == kIdleLast && now != kIdleLast) toFrame(1, true);
        if (reacting_ && seen_ == clip_->totalFrames() && now != seen_) toFrame(kReaction, false);
        seen_ = clip_->currentFrame();
    }
    if (!moving_) return;
    // extra_ is added to both speeds: speed 6 with extra_ at 2 gives 8 pixels a frame, 72 over the
    // nine frames of a knock.
    const double v = verticalSpeed() + extra_;
    const double h = horizontalSpeed() + extra_;
    holder_->y += activeV_ == UP ? -v : v;
    holder_->x += activeH_ == LEFT ? -h : h;
    if (++moved_ >= kKnockFrames) {
        moving_ = false;
        settle_->reset();
        settle_->start();
    }
}

void RoleMove::beHit() {
    if (!red_) return;
    red_->visible = true;
    flash_->reset();
    flash_->start();
}

void RoleMove::knock(bool reversed) {
    activeV_ = reversed ? 1 - vDir_ : vDir_;
    activeH_ = reversed ? 1 - hDir_ : hDir_;
    moving_ = true;
    moved_ = 0;
    reacting_ = true;
    // 0, 1 or 2 with equal chance, then its sign at even odds.
    auto& random = Loop::current().random();
    extra_ = random.range(0, 2);
    if (random.range(0, 1) == 1) extra_ = -extra_;
    // A settle pending from an earlier knock would pull the unit back in the middle of this one.
    settle_->stop();
    toFrame(kReaction, true);
    // Without this, a knock arriving while seen_ held the last frame would look like a finished
    // reaction and freeze at once.
    if (clip_) seen_ = kReaction;
}

void RoleMove::showBoom() {
    knock(false);
}

void RoleMove::showDamge() {
    knock(true);
}

void RoleMove::settle() {
    reacting_ = false;
    toFrame(1, true);
    seen_ = 1;
    holder_->moveTo(0, 0);
}

void RoleMove::winJump() {
    jumping_ = true;
    // A settle still pending would throw the jump back to idle frame 1.
    settle_->stop();
    if (!clip_) return;
    clip_->play(kReaction);
    seen_ = clip_->currentFrame();
    listen(Loop::current().enterFrame(), [this] {
        if (seen_ == kJumpLast && clip_->currentFrame() != kJumpLast) clip_->play(kReaction);
        seen_ = clip_->currentFrame();
    });
}

}  // namespace orl::game
