#pragma once
// The shop screen's backdrop: the shared screen background, the shop's title bar
// and one clear frame under it.

#include "platform/display/Node.h"

namespace orl::game {

class FunctionNomaTop;

class ShopBg : public Node {
public:
    ShopBg();
    void resetPanel();

private:
    FunctionNomaTop* top_;
};

}  // namespace orl::game
