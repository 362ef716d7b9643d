#pragma once
// An award of the school game flying over the screen: the goods' picture with
// its count under it, moved every frame by its velocity, bouncing off the edges,
// or, after a knock-out, rising large from below until it stops. It releases
// itself after five seconds.

#include "platform/display/Node.h"

namespace orl {
class Timer;
}

namespace orl::game {

class SchoolGoods : public Node {
public:
    static constexpr double kLifeMs = 5000;

    SchoolGoods(int goodsId, const std::string& count, double vx, double vy);
    // Rises from where it is to stopY, twice as large, instead of bouncing.
    void rise(double stopY, double speed);

    int goodsId() const { return goodsId_; }
    double vx() const { return vx_; }
    double vy() const { return vy_; }

private:
    void step();

    int goodsId_;
    double vx_, vy_;
    double stopY_ = 0;
    bool rising_ = false;
};

}  // namespace orl::game
