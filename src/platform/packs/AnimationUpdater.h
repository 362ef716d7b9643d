#pragma once
// The animation updater of a pack: on each step of the loop it works out how many
// animation frames are due at the pack's frame rate and advances, one frame at a
// time, every registered animation that is inside the display root.

#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"

namespace orl {

class Node;

// Something that moves on by whole animation frames.
class Animation {
public:
    virtual ~Animation() = default;
    virtual void advanceFrame() = 0;
    // The node whose place in the display tree decides whether it advances.
    virtual Node& animatedNode() = 0;
};

class AnimationUpdater : public Owner {
public:
    static constexpr double kStepsPerSecond = 60;

    // Animations advance only while they are inside root. Needs a loop on this thread.
    AnimationUpdater(double framesPerSecond, Handle<Node> root);

    // An animation stays registered until removed or until its owner's life ends.
    void add(Animation& animation, std::weak_ptr<void> life);
    void remove(Animation& animation);
    bool has(const Animation& animation) const;

    double framesPerSecond() const { return fps_; }

private:
    void onStep();

    struct Entry {
        Animation* animation;
        std::weak_ptr<void> life;
    };
    double fps_;
    Handle<Node> root_;
    std::vector<Entry> entries_;
    std::uint64_t steps_ = 0;
    std::uint64_t framesDone_ = 0;
};

}  // namespace orl
