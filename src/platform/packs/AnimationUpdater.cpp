#include "platform/packs/AnimationUpdater.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Loop.h"
#include "platform/display/Node.h"

namespace orl {

AnimationUpdater::AnimationUpdater(double framesPerSecond, Handle<Node> root)
    : fps_(framesPerSecond > 0 && std::isfinite(framesPerSecond) ? framesPerSecond : 24), root_(std::move(root)) {
    listen(Loop::current().enterFrame(), [this] { onStep(); });
}

void AnimationUpdater::add(Animation& animation, std::weak_ptr<void> life) {
    if (!has(animation)) entries_.push_back({&animation, std::move(life)});
}

void AnimationUpdater::remove(Animation& animation) {
    std::erase_if(entries_, [&](const Entry& e) { return e.animation == &animation; });
}

bool AnimationUpdater::has(const Animation& animation) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.animation == &animation && !e.life.expired(); });
}

void AnimationUpdater::onStep() {
    // Frames due are counted from the steps taken, so the rate never drifts:
    // at 24 frames a second the 60 Hz loop gives 3, 2, 3, 2 ... steps per frame.
    ++steps_;
    const auto due =
        static_cast<std::uint64_t>(std::floor(static_cast<double>(steps_) * fps_ / kStepsPerSecond + 1e-9));
    const std::weak_ptr<void> self = life();
    while (framesDone_ < due) {
        ++framesDone_;
        std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
        // Work on a copy: an animation may add, remove or release others as it advances.
        const std::vector<Entry> entries = entries_;
        for (const Entry& e : entries) {
            if (self.expired()) return;
            if (e.life.expired() || !has(*e.animation)) continue;
            Node* root = root_.get();
            Node& node = e.animation->animatedNode();
            if (!root || node.disposed() || !root->contains(&node)) continue;
            e.animation->advanceFrame();
        }
    }
}

}  // namespace orl
