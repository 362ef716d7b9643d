#pragma once
// The farm's backdrop over the whole screen with its title bar of gold,
// diamonds and wood.

#include "platform/display/Node.h"

namespace orl::game {

class FunctionNomaTop;

class FarmBg : public Node {
public:
    FarmBg();
    void resetPanel();
    FunctionNomaTop& top() { return *top_; }

private:
    FunctionNomaTop* top_;
};

}  // namespace orl::game
