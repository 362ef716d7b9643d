/*
 * Looks textures up by name in the managers held by GameConst, falling back step by step instead
 * of failing when one is absent.
 */
#include "uicontrol/SharedTextures.h"

#include "foundation/tools/GameConst.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

namespace orl::game {

namespace {
// The pack of the units' figures.
constexpr const char* kUnitPack = "juese";
}  // namespace

TextureRegion sharedTexture(const std::string& name) {
    // Without a manager the caller gets an empty region.
    return GameConst::roleassetsManager ? GameConst::roleassetsManager->getTexture(name) : TextureRegion{};
}

TextureRegion figureTexture(const std::string& name) {
    // A missing pack manager, unit pack or texture in it ends in the shared lookup below.
    if (Pack* units = GameConst::packassets ? GameConst::packassets->pack(kUnitPack) : nullptr)
        if (auto found = units->textures().findTexture(name)) return *found;
    return sharedTexture(name);
}

std::unique_ptr<Image> figurePicture(const std::string& name) {
    return std::make_unique<Image>(figureTexture(name));
}

}  // namespace orl::game
