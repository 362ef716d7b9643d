#include "uicontrol/ShopBg.h"

#include "foundation/tools/GameConst.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr double kFrameTop = 90;
}

ShopBg::ShopBg() {
    name = "ShopBg";
    // The shared background is borrowed: it has a home in the app frame and goes
    // back there when this backdrop is released.
    if (Node* bg = GameConst::publicBg.get()) {
        adopt(*bg, 0);
        bg->visible = true;
    }
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::SHOP);
    add<PartnerBaidi>(720, 920, "toumingdi", PartnerBaidi::ASSETS).moveTo(0, kFrameTop);
}

void ShopBg::resetPanel() {
    top_->resetPanel();
}

}  // namespace orl::game
