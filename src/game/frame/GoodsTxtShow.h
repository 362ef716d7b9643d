#pragma once
// One green line of the goods-received notice: it pops in from four times its
// size to its own in twelve frames, then rises and fades until it is gone.

#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class GoodsTxtShow : public Node {
public:
    static constexpr int kPopFrames = 12;
    static constexpr int kRiseFrames = 137;
    static constexpr double kRise = 1.5;
    static constexpr double kFade = 0.005;

    explicit GoodsTxtShow(const std::string& text);

    // Centres the line on (cx, cy) once it rests.
    void restAt(double cx, double cy);
    void startShow();

    double baseWidth() const { return baseW_; }
    double baseHeight() const { return baseH_; }
    // The top edge once the line rests at its own size.
    double restTop() const { return restY_; }
    int phase() const { return phase_; }
    bool finished() const { return finished_; }
    const std::string& text() const;

private:
    void frame();

    TextField* field_;
    double baseW_, baseH_;
    double restX_ = 0, restY_ = 0;
    double width_ = 0;
    int phase_ = 0;
    int frames_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace orl::game
