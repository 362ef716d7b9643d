#pragma once
// The four team stats of one side of a battle beside their icons: initiative,
// armour, dodge and super armour, on a gradient that the player's side mirrors.

#include <array>
#include <cstdint>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class BattleUnitPanel : public Node {
public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 300;
    static constexpr double kRowPitch = 80;

    BattleUnitPanel(std::int64_t initiative, std::int64_t armour, std::int64_t dodge, std::int64_t superArmour,
                    bool playerSide = false);

    void resetPanel(std::int64_t initiative, std::int64_t armour, std::int64_t dodge, std::int64_t superArmour);
    // The four texts, in panel order.
    const TextField& valueText(int row) const { return *values_[static_cast<std::size_t>(row)]; }

private:
    std::array<TextField*, 4> values_{};
    // A dark chip behind each row's icon and value, sized to the value.
    std::array<Node*, 4> chips_{};
};

}  // namespace orl::game
