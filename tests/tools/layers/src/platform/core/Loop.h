#pragma once
// A loop that wrongly reaches up into the renderer.
#include "platform/render/Renderer.h"
