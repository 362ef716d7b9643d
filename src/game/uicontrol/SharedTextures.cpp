#include "uicontrol/SharedTextures.h"

#include "foundation/tools/GameConst.h"
#include "platform/packs/TextureManager.h"

namespace orl::game {

TextureRegion sharedTexture(const std::string& name) {
    return GameConst::roleassetsManager ? GameConst::roleassetsManager->getTexture(name) : TextureRegion{};
}

}  // namespace orl::game
