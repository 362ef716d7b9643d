#pragma once
// Hands the partner screens that other features open (the template card and the
// formation) to the makers through which those features build them.

namespace orl::game::partners {

// Fills the makers; calling it again changes nothing.
void registerDialogs();

}  // namespace orl::game::partners
