#pragma once
// Farm art that the ladder wrongly borrows.
#include "foundation/GameConst.h"
