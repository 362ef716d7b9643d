#pragma once
// A number drawn with digit pictures "0" to "9", each overlapping its left
// neighbour by five points.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl::game {

class NumberShower : public Node {
public:
    static constexpr double kOverlap = 5;

    NumberShower();
    void setNumber(std::int64_t number);
    int digitCount() const { return digits_->numChildren(); }

private:
    Node* digits_;
};

}  // namespace orl::game
