/*
 * Animates one monster from the moment it is struck until it has flown off. Until buybuy is called
 * the frame handler does nothing, and the owner moves the monster. After that onFrame first shakes
 * it under sparks, then applies the steps given to setFlight, puts out the blade flash and finally
 * reports to the owner's callback.
 */
#include "screens/expedition/mainpanel/WalkingMon.h"

#include <numbers>

#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "screens/expedition/mainpanel/WalkingRole.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kSparkScale = 2;
constexpr double kSparkRise = 80;
constexpr double kSparkSide = 20;
}  // namespace

WalkingMon::WalkingMon(int roleid, Handle<Node> sparks) : roleid_(roleid), sparks_(std::move(sparks)) {
    name = "WalkingMon";
    touchable = false;
    auto& shadow = addChild(figurePicture("sha"));
    shadow.moveTo(WalkingRole::kShadowAt.x, WalkingRole::kShadowAt.y);
    body_ = &add<Node>();
    if (auto clip = expedition::roleClip(roleid)) {
        clip->setScale(WalkingRole::kClipScale);
        clip->play("play");
        body_->addChild(std::move(clip));
    }
    everyFrame([this] { onFrame(); });
}

double WalkingMon::width() const {
    return body_->width();
}

void WalkingMon::setFlight(double xStep, double yStep, double turnDegrees) {
    xStep_ = xStep;
    yStep_ = yStep;
    turn_ = turnDegrees;
}

// Later calls are ignored, so the first callback and flash handle stay in force.
void WalkingMon::buybuy(std::function<void(WalkingMon&)> done, Handle<Node> flash) {
    if (isBuy_) return;
    isBuy_ = true;
    onGone_ = std::move(done);
    flash_ = std::move(flash);
}

void WalkingMon::addSpark() {
    Node* sparks = sparks_.get();
    if (!sparks) return;
    auto clip = expedition::effectClip("mc_texiao_chupeng");
    if (!clip) return;
    Random& rnd = Loop::current().random();
    // With an offset of -70 and a first draw of 12, the sparks sit at -70 + 20 + 12 = -38; an
    // offset of 70 mirrors this to 38.
    const double a = rnd.range(10, 19);
    const double b = rnd.range(10, 49);
    // The sparks burst on the walkers' side of the monster.
    const double sx = sparkOffset_ < 0 ? sparkOffset_ + kSparkSide + a : sparkOffset_ - kSparkSide - a;
    clip->setScale(kSparkScale);
    clip->setLoop(false);
    clip->moveTo(sx, -kSparkRise - b);
    clip->play(1);
    sparks->addChild(std::move(clip));
}

void WalkingMon::onFrame() {
    if (!isBuy_ || done_ || !expedition::mainScreenShown()) return;
    if (frame_ < kHitFrames) {
        // Spark positions are relative to the monster because their layer is moved along with it.
        if (Node* sparks = sparks_.get()) sparks->moveTo(x, y);
        // The count rises before it is tested, so it runs from 1 to 40 and sparks come at 4, 12,
        // 20, 28 and 36. Each eight frames hold four steps of +1 and four of -2, a net -4.
        ++frame_;
        if (frame_ % kSparkEvery == kSparkAt) addSpark();
        // A shake that rises 20 px in all.
        if (frame_ % kSparkEvery < kSparkAt)
            y += 1;
        else
            y -= 2;
        return;
    }
    x += xStep_;
    y += yStep_;
    body_->rotation += turn_ * std::numbers::pi / 180;
    if (!flashOut_ && (y <= kBandTop || y >= kBandBottom || x < kBandLeft || x > kBandRight)) {
        flashOut_ = true;
        if (Node* flash = flash_.get()) flash->visible = false;
    }
    // There is no lower limit: a monster sent downwards ends its flight by its sideways step.
    if (y <= kGoneTop || x <= kGoneLeft || x >= kGoneRight) {
        done_ = true;
        if (Node* sparks = sparks_.get()) sparks->removeChildren();
        // The callback is moved to a local first, because it may dispose of this monster and the
        // member with it.
        auto gone = std::move(onGone_);
        if (gone) gone(*this);
    }
}

}  // namespace orl::game
