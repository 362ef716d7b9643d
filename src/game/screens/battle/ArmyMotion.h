#pragma once
// The motion of whole armies in a battle step: the acting army lunges at the
// other and springs back, and the struck army recoils three frames and returns.
// Both battle screens run their steps with it.

#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/display/Node.h"

namespace orl::game {

class ArmyMotion : public Owner {
public:
    static constexpr double kHomeX = 120;
    static constexpr double kTopHomeY = 20;
    static constexpr double kBottomHomeY = 800;
    static constexpr double kBottomLungeTo = 600;
    static constexpr double kTopLungeTo = 250;
    static constexpr double kRecoilStep = 10;
    static constexpr double kTopRecoilPast = 0;
    static constexpr double kBottomRecoilPast = 820;
    static constexpr double kPrologueLunge = 20;

    // Pixels a frame by the acting army's unit count.
    static double lungeSpeed(int units);
    static Point home(bool bottom) { return {kHomeX, bottom ? kBottomHomeY : kTopHomeY}; }

    // Moves the acting army towards the other until it is there, snaps it home and calls onHit.
    void lunge(Node& acting, bool bottom, double speed, const std::function<void()>& onHit);
    // Moves the struck army away, then puts both armies home.
    void recoil(Node& struck, bool bottom, Node& other);
    // Ends a lunge or recoil where it is; a stopped lunge strikes nothing.
    void stop() { frames_.reset(); }
    bool running() const { return frames_.connected(); }

private:
    Subscription frames_;
};

}  // namespace orl::game
