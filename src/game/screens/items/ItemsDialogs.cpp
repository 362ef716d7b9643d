#include "screens/items/ItemsDialogs.h"

#include "foundation/tools/DialogFactories.h"
#include "screens/items/functionpanels/Goodsinfowin.h"

namespace orl::game::items {

void registerDialogs() {
    DialogFactories::makeGoodsinfowin = [] { return std::make_unique<Goodsinfowin>(); };
}

}  // namespace orl::game::items
