#pragma once
// A non-negative number drawn with the digit pictures "0" to "9", left to right.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl::game {

class GonghuiNumber : public Node {
public:
    GonghuiNumber() { name = "GonghuiNumber"; }
    void showNumer(std::int64_t num);
    int digits() const { return numChildren(); }
};

}  // namespace orl::game
