/*
 * Supplies the picture behind a battle, borrowed from the map when possible and drawn otherwise.
 */
#include "screens/battle/BattleBackdrop.h"

#include "platform/display/Image.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game::BattleBackdrop {

namespace {
constexpr double kWidth = 720;
constexpr double kHeight = 1280;
}  // namespace

std::unique_ptr<Node> battlefield() {
    auto img = std::make_unique<Image>(sharedTexture("zhandoubg"));
    img->setSize(kWidth, kHeight);
    img->touchable = false;
    img->name = "battlefield";
    return img;
}

void borrowOrDraw(Node& into) {
    // borrowMap may be unset. A node that already has children is left alone, so repeated calls do
    // not stack battlefields.
    if (borrowMap && borrowMap(into)) return;
    if (into.numChildren() == 0) into.addChild(battlefield());
}

}  // namespace orl::game::BattleBackdrop
