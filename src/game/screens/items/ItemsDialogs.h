#pragma once
// Hands the item screens' pieces that other features show (the goods
// description, the bag) to the makers through which they build and open them.

namespace orl::game::items {

// Fills the makers; calling it again changes nothing.
void registerDialogs();

}  // namespace orl::game::items
