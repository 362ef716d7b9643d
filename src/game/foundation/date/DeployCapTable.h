#pragma once
// The limit of deployed partners by the highest map reached: 1 below map 2, then
// fifteen steps up to 35 from map 56. The player model derives its cap from it
// when the server sent none, and the main screen, the top bar and the unlock
// notice apply a step when the highest map reaches its first map.

#include <array>
#include <cstdint>

namespace orl::game {

class DeployCapTable {
public:
    struct Step {
        std::int32_t fromMap;
        std::int32_t cap;
    };
    static constexpr std::int32_t kBaseCap = 1;
    static constexpr std::array<Step, 15> kSteps{{{2, 2},
                                                  {4, 4},
                                                  {8, 7},
                                                  {13, 10},
                                                  {18, 13},
                                                  {22, 15},
                                                  {27, 18},
                                                  {31, 20},
                                                  {34, 23},
                                                  {37, 25},
                                                  {41, 28},
                                                  {45, 30},
                                                  {48, 32},
                                                  {52, 34},
                                                  {56, 35}}};

    // The cap at this highest map.
    static constexpr std::int32_t capAt(std::int32_t highestMap) {
        std::int32_t cap = kBaseCap;
        for (const auto& s : kSteps)
            if (highestMap >= s.fromMap) cap = s.cap;
        return cap;
    }

    // The cap of the step that begins exactly at this map, or 0 at any other map.
    static constexpr std::int32_t stepAt(std::int32_t highestMap) {
        for (const auto& s : kSteps)
            if (s.fromMap == highestMap) return s.cap;
        return 0;
    }

    // The first map whose cap lets the slot of this index be filled; 0 for a
    // slot open from the start or one that no step opens.
    static constexpr std::int32_t mapOpening(std::int32_t slot) {
        if (slot < kBaseCap) return 0;
        for (const auto& s : kSteps)
            if (s.cap > slot) return s.fromMap;
        return 0;
    }
};

}  // namespace orl::game
