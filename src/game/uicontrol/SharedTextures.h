#pragma once
// The textures of the shared texture manager, by name, for the kit and the screens.

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/render/Texture.h"

namespace orl::game {

// The region of that name; empty (and logged once) when the folders hold none.
TextureRegion sharedTexture(const std::string& name);

// A shared picture drawn among the figures of the unit pack (a shadow under each,
// a frame over each): the copy on the pack's own page when it has one, so that
// figures and picture draw together, else the shared one. The two look the same.
TextureRegion figureTexture(const std::string& name);
std::unique_ptr<Image> figurePicture(const std::string& name);

}  // namespace orl::game
