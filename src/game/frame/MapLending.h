#pragma once
// Lends the expedition map's scenery to the battle screens: a played-back fight
// shows the walking backdrop standing still, and the prologue builds a still
// backdrop of its own from the map pictures.

namespace orl::game::MapLending {

// Fills the battle screens' backdrop makers; calling it again changes nothing.
void lendMapToBattles();

}  // namespace orl::game::MapLending
