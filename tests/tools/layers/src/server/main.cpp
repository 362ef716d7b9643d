#include "game/foundation/GameConst.h"
#include "platform/core/Loop.h"
