#pragma once
// Hands the module's entry the factory that makes the game root.

namespace orl::game {

// Registers the root's factory; calling it again changes nothing.
void registerGameRoot();

}  // namespace orl::game
