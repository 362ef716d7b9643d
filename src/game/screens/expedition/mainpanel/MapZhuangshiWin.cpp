/*
 * Keeps a small set of leaves drifting across the screen. A timer adds them one by one, and a
 * frame handler moves and turns each, sending it back to its own start with new drifts and the
 * other picture once it leaves the screen. Both pause while the main screen is not shown.
 */
#include "screens/expedition/mainpanel/MapZhuangshiWin.h"

#include <numbers>

#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kStartTop = 100;
}  // namespace

MapZhuangshi::MapZhuangshi() : image_(&add<Image>()), which_(Loop::current().random().range(0, 1)) {
    name = "MapZhuangshi";
    touchable = false;
    showImage();
}

void MapZhuangshi::showImage() {
    image_->setTexture(sharedTexture(which_ == 0 ? "shuye1" : "shuye2"));
    // The pivot comes from the drawn size, so the size must first follow the new picture.
    image_->readjustSize();
    // Turning about its own centre.
    image_->setPivot(image_->drawWidth() / 2, image_->drawHeight() / 2);
}

void MapZhuangshi::setInit(double sx, double sy) {
    start_ = {sx, sy};
}

void MapZhuangshi::reSetXY() {
    Random& rnd = Loop::current().random();
    driftX_ = kMinDrift + rnd.unit() * kDriftRange;
    driftY_ = kMinDrift + rnd.unit() * kDriftRange;
    which_ = 1 - which_;
    showImage();
}

void MapZhuangshi::turnImage() {
    // Rotation is in radians; at 0.4 degrees a frame a full turn takes 900 frames.
    image_->rotation += kTurnDegrees * std::numbers::pi / 180;
}

MapZhuangshiWin::MapZhuangshiWin() : layer_(&add<Node>()) {
    name = "MapZhuangshiWin";
    touchable = false;
    add_ = &makeTimer(kAddMs, 0, [this] {
        if (!expedition::mainScreenShown()) return;
        // The constructor makes the first leaf, four ticks bring the number to five, and the next
        // tick stops the timer.
        if (leaves_.size() < kMaxLeaves)
            addLeaf();
        else
            add_->stop();
    });
    addLeaf();
    everyFrame([this] { frame(); });
    add_->start();
}

bool MapZhuangshiWin::adding() const {
    return add_->running();
}

void MapZhuangshiWin::addLeaf() {
    Random& rnd = Loop::current().random();
    auto& leaf = layer_->add<MapZhuangshi>();
    leaf.setInit(kScreenW + rnd.range(0, 49), kStartTop + rnd.range(0, 199));
    leaf.moveTo(leaf.start().x, leaf.start().y);
    // New drifts; the image flips once more so a new leaf keeps the one it drew.
    leaf.reSetXY();
    leaf.reSetXY();
    leaves_.push_back(&leaf);
}

void MapZhuangshiWin::frame() {
    if (!expedition::mainScreenShown()) return;
    for (auto* leaf : leaves_) {
        leaf->x -= leaf->driftX();
        leaf->y += leaf->driftY();
        leaf->turnImage();
        // Leaves are reused and never removed, so the pointers in leaves_ stay valid while the
        // frame handler walks them.
        if (leaf->x < 0 || leaf->y < 0 || leaf->y > kScreenH) {
            leaf->moveTo(leaf->start().x, leaf->start().y);
            leaf->reSetXY();
        }
    }
}

}  // namespace orl::game
