#pragma once
// Falling leaves for the expedition map: up to five leaves drift in from the
// right edge, falling slowly to the left and turning as they go. Nothing shows
// it yet; it is kept for the scenery.

#include <vector>

#include "platform/display/Image.h"

namespace orl {
class Timer;
}

namespace orl::game {

// One leaf, turning about its own centre.
class MapZhuangshi : public Node {
public:
    static constexpr double kMinDrift = 0.5, kDriftRange = 2.5;
    static constexpr double kTurnDegrees = 0.4;

    MapZhuangshi();
    void setInit(double sx, double sy);
    void reSetXY();
    void turnImage();

    double driftX() const { return driftX_; }
    double driftY() const { return driftY_; }
    Point start() const { return start_; }
    int which() const { return which_; }

private:
    void showImage();

    Image* image_;
    int which_;
    double driftX_ = kMinDrift, driftY_ = kMinDrift;
    Point start_;
};

class MapZhuangshiWin : public Node {
public:
    static constexpr int kMaxLeaves = 5;
    static constexpr double kAddMs = 1000;

    MapZhuangshiWin();
    const std::vector<MapZhuangshi*>& leaves() const { return leaves_; }
    bool adding() const;

private:
    void addLeaf();
    void frame();

    Node* layer_;
    std::vector<MapZhuangshi*> leaves_;
    Timer* add_;
};

}  // namespace orl::game
