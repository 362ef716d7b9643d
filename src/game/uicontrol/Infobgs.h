#pragma once
// A one-row info strip of a given width: two caps and a hard-edged stretched middle.

#include "platform/display/QuadBatch.h"

namespace orl::game {

class Infobgs : public Node {
public:
    static constexpr double kHeight = 38;
    static constexpr double kLeftCap = 149;
    static constexpr double kMiddle = 37;
    static constexpr double kRightCap = 19;

    explicit Infobgs(double width);

private:
    QuadBatch* batch_;
};

}  // namespace orl::game
