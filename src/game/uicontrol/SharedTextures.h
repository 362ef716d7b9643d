#pragma once
// The textures of the shared texture manager, by name, for the kit and the screens.

#include <string>

#include "platform/render/Texture.h"

namespace orl::game {

// The region of that name; empty (and logged once) when the folders hold none.
TextureRegion sharedTexture(const std::string& name);

}  // namespace orl::game
