#pragma once
// Hands the dialogs of the player services to the makers through which other
// screens open them.

namespace orl::game::services {

// Fills the makers; calling it again changes nothing.
void registerDialogs();

}  // namespace orl::game::services
