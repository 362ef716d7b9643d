#pragma once
// One partner walking the expedition map: its unit clip over a shadow, and the
// experience icon that rises over it at each strike. A swap plays the victory
// hop of the current partner before the next one takes its place.

#include "platform/display/Image.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class WalkingRole : public Node {
public:
    static constexpr double kClipScale = 1.2;
    static constexpr double kTickMs = 17;
    static constexpr Point kShadowAt{-30, -20};
    static constexpr Point kExpAt{-30, -90};
    static constexpr double kExpTop = -140;

    explicit WalkingRole(int roleid);

    void addExp();
    void resetMy(int roleid);

    int roleid() const { return roleid_; }
    bool swapPending() const { return swapPending_; }
    const Image& expIcon() const { return *exp_; }
    bool expRising() const { return rising_; }
    const MovieClip* clip() const { return clip_; }

private:
    void tick();
    void buildClip();

    int roleid_;
    int nextRoleid_ = 0;
    bool swapPending_ = false;
    bool rising_ = false;
    Node* clipHolder_;
    MovieClip* clip_ = nullptr;
    Image* exp_;
};

}  // namespace orl::game
