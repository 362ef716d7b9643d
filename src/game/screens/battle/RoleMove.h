#pragma once
// One animated unit of a battle army: its clip idling on frames 1 to 17, a red
// copy for the hit flash, an optional shadow, the knocks that throw it aside
// and bring it back, and the victory jump on frames 18 to 30.

#include <memory>

#include "platform/display/Image.h"

namespace orl {
class MovieClip;
class Timer;
}  // namespace orl

namespace orl::game {

class RoleMove : public Node {
public:
    static constexpr int kIdleLast = 17;
    static constexpr int kReaction = 18;
    static constexpr int kJumpLast = 30;
    static constexpr int kKnockFrames = 9;
    static constexpr double kFlashMs = 100;
    static constexpr double kSettleMs = 400;
    static constexpr double kShadowX = -30;
    static constexpr double kShadowY = -20;
    static constexpr int UP = 0, DOWN = 1;
    static constexpr int LEFT = 0, RIGHT = 1;

    RoleMove(int basicId, int roleId, std::unique_ptr<Image> shadow = nullptr);

    int getRoleid() const { return roleId_; }
    int getBasicid() const { return basicId_; }
    // Knock settings: a direction and an index into the speeds 6, 4, 2 (vertical)
    // or 6, 4, 2, 0 (horizontal), in pixels a frame.
    void setVturn(int direction, int speedIndex);
    void setHturn(int direction, int speedIndex);
    void beHit();
    // Knocked the set ways; showDamge the opposite ways at the same speeds.
    void showBoom();
    void showDamge();
    void winJump();

    // What tests and the tour look at.
    Node& holder() { return *holder_; }
    MovieClip* clip() const { return clip_; }
    MovieClip* redClip() const { return red_; }
    bool reacting() const { return reacting_; }
    bool jumping() const { return jumping_; }
    int verticalSpeed() const;
    int horizontalSpeed() const;
    int verticalDirection() const { return vDir_; }
    int horizontalDirection() const { return hDir_; }

private:
    void step();
    void knock(bool reversed);
    void settle();
    void toFrame(int frame, bool playOn);

    int basicId_;
    int roleId_;
    Node* holder_;
    MovieClip* clip_ = nullptr;
    MovieClip* red_ = nullptr;
    int vDir_ = UP, vSpeed_ = 0;
    int hDir_ = LEFT, hSpeed_ = 3;
    int activeV_ = UP, activeH_ = LEFT;
    bool moving_ = false;
    int moved_ = 0;
    int extra_ = 0;
    int seen_ = 1;  // the clip's frame at the last look
    bool reacting_ = false;
    bool jumping_ = false;
    Timer* flash_;
    Timer* settle_;
};

}  // namespace orl::game
