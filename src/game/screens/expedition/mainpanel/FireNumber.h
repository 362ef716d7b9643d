#pragma once
// The power badge under the top bar: red digits over a burning flame that count
// up to a new total power when it has risen. The last value drawn survives a new
// build of the main screen in the same run. It takes no touches.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl::game {

// The digits of the badge, with their count-up.
class FireNumbers : public Node {
public:
    static constexpr int kFramesToCount = 60;
    static constexpr double kDigitSize = 27;
    static constexpr double kDigitPitch = 20;

    FireNumbers();
    void showNumer(std::int32_t n);

    std::int32_t target() const { return target_; }
    std::int32_t step() const { return step_; }
    bool counting() const { return counting_; }
    // The value drawn now (the digits on show).
    std::int32_t shown() const { return shown_; }
    double margin() const;

private:
    void frame();
    void draw(std::int32_t n);

    std::int32_t target_ = 0;
    std::int32_t step_ = 1;
    std::int32_t shown_ = 0;
    bool counting_ = false;
    Node* digits_;
};

class FireNumber : public Node {
public:
    FireNumber();
    void resetPanel();
    void setNumber(std::int32_t n);
    FireNumbers& numbers() { return *numbers_; }

private:
    FireNumbers* numbers_;
};

}  // namespace orl::game
