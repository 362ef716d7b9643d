#pragma once
// Where a battle screen gets its backdrop. The expedition map lends its own
// backdrop when it has one; otherwise the screen draws the battlefield picture.
// The game root fills the two makers with the expedition map's backdrops.

#include <functional>
#include <memory>

#include "platform/display/Node.h"

namespace orl::game::BattleBackdrop {

// Moves the expedition map's backdrop under `into`, stopped and untouchable (it
// goes home when the battle screen is released or the walking scene takes it
// back); false when there is none to lend.
inline std::function<bool(Node& into)> borrowMap;
// A battle backdrop of the map images of a map index.
inline std::function<std::unique_ptr<Node>(int mapIndex)> makeForMap;

// The battlefield picture, full screen.
std::unique_ptr<Node> battlefield();
// The map's backdrop when it lends one, else the battlefield, into `into`.
void borrowOrDraw(Node& into);

}  // namespace orl::game::BattleBackdrop
