#pragma once
// The numbers of the full-screen panels that the game root shows one at a time.

namespace orl::game::Panels {

constexpr int NONE = -1;
constexpr int MAIN = 0;
constexpr int PARTNER = 1;
constexpr int ZHAOMU = 2;
constexpr int BATTLE = 3;
constexpr int YAOSAI = 7;
constexpr int GONGHUI = 19;

}  // namespace orl::game::Panels
