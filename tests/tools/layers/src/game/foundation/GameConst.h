#pragma once
// A registry on the lowest game floor.
#include "platform/core/Loop.h"
