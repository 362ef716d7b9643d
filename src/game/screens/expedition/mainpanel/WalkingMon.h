#pragma once
// A monster of the current map that comes up the path, is struck at the hit
// line, shakes under the sparks for 40 frames and flies off spinning.

#include <functional>

#include "platform/display/Node.h"

namespace orl {
class MovieClip;
}

namespace orl::game {

class WalkingMon : public Node {
public:
    static constexpr int kHitFrames = 40;
    static constexpr int kSparkEvery = 8;
    static constexpr int kSparkAt = 4;
    static constexpr double kSpinDegrees = 4;
    // Outside this band the blade flash goes out.
    static constexpr double kBandTop = 180, kBandBottom = 1100, kBandLeft = 0, kBandRight = 650;
    // Past these the flight ends.
    static constexpr double kGoneTop = 0, kGoneLeft = -50, kGoneRight = 1280;

    // sparks: the scene's spark layer, which follows the monster while it is hit.
    WalkingMon(int roleid, Handle<Node> sparks);

    // The fly-off: x step (px a frame, sign gives the side), y step, turn (degrees a frame).
    void setFlight(double xStep, double yStep, double turnDegrees);
    void setStartX(double offset) { sparkOffset_ = offset; }
    double sparkOffset() const { return sparkOffset_; }
    // Starts the hit motion once; done hears the monster when its flight ends.
    void buybuy(std::function<void(WalkingMon&)> done, Handle<Node> flash);

    int roleid() const { return roleid_; }
    bool isBuy() const { return isBuy_; }
    int hitFrame() const { return frame_; }
    double width() const;

private:
    void onFrame();
    void addSpark();

    int roleid_;
    Handle<Node> sparks_;
    Handle<Node> flash_;
    Node* body_;
    bool isBuy_ = false;
    bool flashOut_ = false;
    bool done_ = false;
    int frame_ = 0;
    double xStep_ = 5, yStep_ = -20, turn_ = -kSpinDegrees;
    double sparkOffset_ = 0;
    std::function<void(WalkingMon&)> onGone_;
};

}  // namespace orl::game
