#pragma once
// A rank drawn in the yellow digit pictures, each at the right edge of the one
// before, the row stretched 1.2 wide and 1.5 high.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl::game {

class TiantiNumber : public Node {
public:
    TiantiNumber();
    void showNumer(std::int64_t n);
    int digits() const { return numChildren(); }
};

}  // namespace orl::game
