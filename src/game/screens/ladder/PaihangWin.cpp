/*
 * Builds the whole board in the constructor: dim, panel, heading, and a clipped window whose list
 * node gets one BangdanPanel for each stored record before it is made draggable. The list is
 * filled just once, so records that arrive later appear only in a newly built window.
 */
#include "screens/ladder/PaihangWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/TextField.h"
#include "screens/ladder/BangdanPanel.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/DragList.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{30, 110, 660, 1140};
constexpr Rect kWindow{60, 210, 600, 1010};
constexpr double kRowStep = 150;
}  // namespace

PaihangWin::PaihangWin() {
    name = "PaihangWin";
    dialog::addDim(*this, 0.05 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    // Keeps touches from bubbling on to the nodes that hold this window.
    listen(touch(), [](TouchEvent& e) { e.stopPropagation(); });
    dialog::addPanel(*this, kFrame);
    add<TextField>(kFrame.w, 60, "排 行 榜", modeart::textFormat(44, 0x5b3620, true, TextFormat::Align::Center))
        .moveTo(kFrame.x, kFrame.y + 34);
    auto& window = add<Node>();
    window.moveTo(kWindow.x, kWindow.y);
    window.setClipRect(Rect{0, 0, kWindow.w, kWindow.h});
    // A backing the size of the window takes the drag where no row is.
    auto& backing = window.add<PartnerBaidi>(kWindow.w, kWindow.h, "toumingdi");
    backing.alpha = 0.01;
    list_ = &window.add<Node>();
    // Without socket data the list stays empty, and the window still opens and closes.
    if (SocketData* m = GameConst::socketData.get()) {
        double y = 0;
        for (const PaihangBangData& r : m->getTiantiPaihangArr()) {
            list_->add<BangdanPanel>(r).moveTo(0, y);
            // Rows start at 0, 150, 300 and so on; a row is 140 high, which leaves a gap of 10.
            y += kRowStep;
        }
    }
    attachDrag(*this, window, *list_, true, DragBounds{kWindow.h, 1050, 0, 1060});
    auto& closeButton = dialog::addCloseButton(
        *this, [this] { disPose(); }, "PaihangWin.close");
    closeButton.moveTo(kFrame.right() - 56, kFrame.y - 20);
}

}  // namespace orl::game
