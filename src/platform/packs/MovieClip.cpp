/*
 * Shows a clip by building in every instance as a child from the start and, on each frame change,
 * hiding them all and then revealing and placing those the frame lists. The updater drives
 * advanceFrame, which moves current_ within the run from runStart_ to runEnd_; the play methods
 * and stop(int) set that run. State is settled before a frame event is emitted, so a handler's own
 * call to play or stop stands.
 */
#include "platform/packs/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace orl {

namespace {
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Places a node so that its local matrix equals m (rotation folded into skew).
void place(Node& n, const Matrix& m) {
    n.x = m.tx;
    n.y = m.ty;
    n.rotation = 0;
    // Scales are lengths and so never negative; direction and mirroring go into the skews. For a =
    // 0, b = 2, c = -2, d = 0 both scales are 2 and both skews are pi/2.
    n.scaleX = std::hypot(m.a, m.b);
    n.scaleY = std::hypot(m.c, m.d);
    n.skewY = n.scaleX > 0 ? std::atan2(m.b, m.a) : 0;
    n.skewX = n.scaleY > 0 ? std::atan2(-m.c, m.d) : 0;
}
}  // namespace

void tintTree(Node& node, Color c) {
    if (auto* clip = dynamic_cast<MovieClip*>(&node)) {
        clip->setColor(c);
        return;
    }
    // Assigned rather than multiplied, so repeated tints do not build up.
    if (auto* image = dynamic_cast<Image*>(&node)) image->color = c;
    for (int i = 0; i < node.numChildren(); ++i) tintTree(*node.childAt(i), c);
}

MovieClip::MovieClip(std::shared_ptr<const ClipData> data, std::vector<std::unique_ptr<Node>> instances,
                     Handle<AnimationUpdater> updater)
    : data_(std::move(data)), updater_(std::move(updater)), loop_(data_->loop) {
    for (auto& inst : instances) {
        if (!inst) {
            // An empty handle keeps instances_ in step with the indices that placements use.
            instances_.emplace_back();
            continue;
        }
        Node& child = addChild(std::move(inst));
        child.visible = false;
        instances_.push_back(child.handle<Node>());
    }
    runEnd_ = totalFrames() > 0 ? totalFrames() : 1;
    if (totalFrames() > 0) show(1);
    if (auto* u = updater_.get()) u->add(*this, life());
}

MovieClip::~MovieClip() {
    if (auto* u = updater_.get()) u->remove(*this);
}

int MovieClip::clampFrame(int frame) const {
    return std::clamp(frame, 1, std::max(1, totalFrames()));
}

int MovieClip::labelFrame(std::string_view label) const {
    const auto it = data_->labels.find(label);
    return it == data_->labels.end() ? 0 : clampFrame(it->second);
}

void MovieClip::play(std::string_view label) {
    const int frame = labelFrame(label);
    if (frame == 0) {
        log::problemOnce("clip-label:" + data_->name + ":" + std::string(label),
                         fmt::format("movie clip \"{}\" has no label \"{}\"", data_->name, label));
        return;
    }
    runStart_ = frame;
    // With labels at 1 and 10 in a 20-frame clip, the first runs from 1 to 9 and the second from
    // 10 to 20.
    runEnd_ = std::max(frame, data_->segmentEnd(frame));
    current_ = frame;
    // A non-looping run of one frame is over as soon as it is shown.
    playing_ = !(frame == runEnd_ && !loop_);
    show(frame);
    raiseEvent();
}

void MovieClip::play(int frame) {
    if (totalFrames() == 0) return;
    runStart_ = 1;
    runEnd_ = totalFrames();
    current_ = clampFrame(frame);
    playing_ = !(current_ == runEnd_ && !loop_);
    show(current_);
    raiseEvent();
}

void MovieClip::stop(int frame) {
    if (totalFrames() == 0) return;
    playing_ = false;
    // With the run widened to the whole clip, a later resume() plays to the last frame, not to the
    // end of an earlier label's part.
    runStart_ = 1;
    runEnd_ = totalFrames();
    current_ = clampFrame(frame);
    show(current_);
}

void MovieClip::resume() {
    if (totalFrames() == 0) return;
    if (current_ == runEnd_ && !loop_) return;  // already at the end of its run
    playing_ = true;
}

void MovieClip::advanceFrame() {
    if (!playing_ || totalFrames() == 0) return;
    current_ = current_ >= runEnd_ ? runStart_ : current_ + 1;
    // The last frame is still shown and its event raised, though playing_ is already false.
    if (current_ == runEnd_ && !loop_) playing_ = false;
    show(current_);
    raiseEvent();
}

void MovieClip::raiseEvent() {
    const auto it = data_->events.find(current_);
    if (it != data_->events.end()) frameEvent_.emit(it->second);
}

void MovieClip::setColor(Color c) {
    color_ = c;
    show(current_);
}

void MovieClip::show(int frame) {
    if (frame < 1 || frame > totalFrames()) return;
    for (auto& h : instances_)
        if (Node* n = h.get()) n->visible = false;
    int order = 0;
    for (const ClipData::Placement& p : data_->frames[static_cast<std::size_t>(frame - 1)]) {
        if (p.instance < 0 || p.instance >= static_cast<int>(instances_.size())) continue;
        Node* n = instances_[static_cast<std::size_t>(p.instance)].get();
        if (!n || n->parent() != this) continue;
        n->visible = true;
        place(*n, p.matrix);
        n->alpha = p.alpha;
        if (auto* image = dynamic_cast<Image*>(n))
            image->color = p.tint ? multiply(*p.tint, color_) : color_;
        else
            tintTree(*n, color_);
        // Listed nodes take child indices 0, 1, 2 in list order; a skipped placement uses none.
        setChildIndex(*n, order++);
    }
}

}  // namespace orl
