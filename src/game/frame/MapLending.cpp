#include "frame/MapLending.h"

#include <memory>

#include "foundation/tools/GameConst.h"
#include "screens/battle/BattleBackdrop.h"
#include "screens/expedition/mainpanel/Map.h"

namespace orl::game::MapLending {

namespace {
constexpr int kSourceUnused = 1;

bool lendWalkingBackdrop(Node& into) {
    Map* map = GameConst::nowMap.get();
    // Only the walking scene's backdrop is lent, and only once its pictures are in;
    // the prologue's own backdrop stays with its battle.
    if (!map || map->isBattle() || !map->built()) return false;
    if (map->parent() != &into) into.adopt(*map);
    map->touchable = false;
    // Still, and without the walkers and monsters of its middle layer.
    map->stop();
    return true;
}

std::unique_ptr<Node> stillBackdrop(int mapIndex) {
    auto map = std::make_unique<Map>(mapIndex, kSourceUnused, true);
    map->touchable = false;
    return map;
}
}  // namespace

void lendMapToBattles() {
    BattleBackdrop::borrowMap = lendWalkingBackdrop;
    BattleBackdrop::makeForMap = stillBackdrop;
}

}  // namespace orl::game::MapLending
