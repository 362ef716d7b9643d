#pragma once
// What the team equipment adds to the whole team: one bonus per item, its level
// times the item's step.

#include <cstdint>

namespace orl::server {
class Db;
}

namespace orl::server::workshop {

struct GearBonus {
    std::int64_t power = 0;
    std::int32_t initiative = 0, armour = 0, dodge = 0, superArmour = 0;
};

// All zero for an account that never opened the equipment.
GearBonus gearBonus(Db& db, std::int64_t account);

}  // namespace orl::server::workshop
