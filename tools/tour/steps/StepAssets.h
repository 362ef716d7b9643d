// What a tour step that loads the game's pictures and packs itself gives back
// when it ends, so that the next step's start-up loads its own.
#pragma once

#include "foundation/tools/GameConst.h"

namespace orl::game::tour_steps {

inline void releaseAssetManagers() {
    GameConst::roleassetsManager.reset();
    GameConst::packassets.reset();
    GameConst::mainpackassets.reset();
}

}  // namespace orl::game::tour_steps
