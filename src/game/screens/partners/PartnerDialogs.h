#pragma once
// Hands the partner screens and cells that other features open (the template
// card, the formation, the partner cell) to the makers through which they build them.

namespace orl::game::partners {

// Fills the makers; calling it again changes nothing.
void registerDialogs();

}  // namespace orl::game::partners
