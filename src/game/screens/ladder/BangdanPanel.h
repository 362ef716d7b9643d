#pragma once
// One row of the ladder board: rank, figure, name, power and VIP level.

#include "foundation/date/Records.h"
#include "platform/display/Node.h"

namespace orl::game {

class BangdanPanel : public Node {
public:
    explicit BangdanPanel(const PaihangBangData& record);
};

}  // namespace orl::game
