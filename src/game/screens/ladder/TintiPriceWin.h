#pragma once
// The prize window of the ladder: the gold, diamonds and flash-gold hero
// stones that the current place pays each night.

#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class TintiPriceWin : public Node {
public:
    TintiPriceWin();
    const std::string& countText(int k) const;
    bool iconsShown() const;

private:
    TextField* counts_[3];
    Node* icons_[3];
};

}  // namespace orl::game
