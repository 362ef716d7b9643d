#pragma once
// A renderer that may use the core below it.
#include "platform/core/Loop.h"
