/*
 * Asks whether to buy more bag cells and carries out the purchase. showOpen() only makes the
 * window visible; the bag brings it to the front and sets isShow. Confirming checks the diamonds
 * in the model, takes the price and sends the request, and the answer runs afterOpen(), which
 * refreshes the screen behind and then the bag. Every way out clears isShow and hides the window.
 */
#include "screens/items/functionpanels/OpenShow.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/functionpanels/PackagePanel.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{110, 500, 500, 300};
constexpr Rect kInner{140, 580, 440, 120};
constexpr int kSkin = 3;
constexpr double kButtonsY = 720, kConfirmX = 170, kCancelX = 370;
constexpr const char* kShort = "钻石不足100";

// Wraps the picture as a plain Node, the type in which the buttons receive their caption.
std::unique_ptr<Node> caption(const char* texture) {
    auto img = std::make_unique<Image>(sharedTexture(texture));
    return img;
}
}  // namespace

// The window is not hidden here; the bag does that right after building it.
OpenShow::OpenShow(PackagePanel& bag) : bag_(bag) {
    name = "OpenShow";
    dialog::addPanel(*this, kFrame);
    add<PartnerBaidi>(kInner.w, kInner.h, "toumingdi").moveTo(kInner.x, kInner.y);
    items::addText(*this, kFrame.x, kFrame.y + 20, kFrame.w, 50, GetLanguageText::gettext("VANTREL_KVRP_CODE_28"),
                   TextStyle(32, items::kInk).middle().centred().bold());
    items::addText(*this, kInner.x + 20, kInner.y, kInner.w - 40, kInner.h,
                   GetLanguageText::gettext("VANTREL_KVRP_CODE_27"), TextStyle(24, items::kInk).middle().centred());
    confirm_ = &add<UIButton>(
        kSkin, [this] { sureOpen(); }, caption("suretxt"));
    confirm_->name = "OpenShow.confirm";
    confirm_->moveTo(kConfirmX, kButtonsY);
    cancel_ = &add<UIButton>(
        kSkin, [this] { cancel(); }, caption("cancertxt"));
    cancel_->name = "OpenShow.cancel";
    cancel_->moveTo(kCancelX, kButtonsY);
}

void OpenShow::showOpen() {
    visible = true;
}

void OpenShow::sureOpen() {
    SocketData* m = items::model();
    // A missing model counts as too few diamonds. With exactly 100 the purchase goes on; with 99
    // the window closes and the notice appears.
    if (!m || m->getPlayerZuanshi() < kPrice) {
        bag_.isShow = false;
        visible = false;
        if (MainWin* root = items::root()) root->showTishi(kShort);
        return;
    }
    // Lowers the local number by the price, so 250 becomes 150 before the answer arrives.
    m->addPlayerZuanhi(-kPrice);
    if (GameSocket* s = items::socket()) s->send_Action3053_open(whileAlive([this] { afterOpen(); }));
}

// Runs on the answer to the open request. The window stays visible until then.
void OpenShow::afterOpen() {
    MainWin* root = items::root();
    // Without a root the panel is NONE, so no screen is refreshed, but the bag still is.
    const int panel = root ? root->nowPanel() : Panels::NONE;
    if (panel == Panels::MAIN) {
        // On the main screen the title is reset, as that screen is reached through its host and
        // not through the bag's parent.
        if (MainPanelHost* main = GameConst::mainPanel.host()) main->resetTitle();
    } else if (panel == Panels::SHOP || panel == Panels::XUNBAO) {
        // The shop and the school redraw their counters through the root's shown screen.
        if (Node* over = bag_.parent())
            if (auto* counters = dynamic_cast<CounterHost*>(over)) counters->redrawCounters();
    }
    // Rebuilds the grid from the model's number of open cells, turning locks into empty cells.
    bag_.updateWin();
    bag_.isShow = false;
    visible = false;
}

void OpenShow::cancel() {
    // Without this the bag would refuse every later tap on an item or on the expand button, since
    // both return early while isShow is set.
    bag_.isShow = false;
    visible = false;
}

}  // namespace orl::game
