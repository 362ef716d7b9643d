/*
 * Connects the shared dialog makers to this feature's classes: one builds a new goods description,
 * the other passes the given screen to the bag.
 */
#include "screens/items/ItemsDialogs.h"

#include "foundation/tools/DialogFactories.h"
#include "screens/items/functionpanels/Goodsinfowin.h"
#include "screens/items/functionpanels/PackagePanel.h"

namespace orl::game::items {

void registerDialogs() {
    DialogFactories::makeGoodsinfowin = [] { return std::make_unique<Goodsinfowin>(); };
    DialogFactories::openPackagePanel = [](Node& over) { PackagePanel::openOver(over); };
}

}  // namespace orl::game::items
