#pragma once
// The parchment frame behind a grid of partners, of the width and height it is given.

#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

class BuzhenPartnerBg : public PartnerBaidi {
public:
    BuzhenPartnerBg(double width, double height) : PartnerBaidi(width, height, "baidi") {}
};

}  // namespace orl::game
