/*
 * Lays a 720 by 1280 picture under a title bar and hands resetPanel on to that bar, which FarmMain
 * calls after a harvest, for instance.
 */
#include "screens/farm/FarmBg.h"

#include "platform/display/Image.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

FarmBg::FarmBg() {
    name = "FarmBg";
    auto& bg = add<Image>(sharedTexture("farmbg"));
    bg.setSize(720, 1280);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::NONGCHANG);
}

void FarmBg::resetPanel() {
    top_->resetPanel();
}

}  // namespace orl::game
