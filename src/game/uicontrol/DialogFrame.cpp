/*
 * Adds ready-made popup parts to a host node and returns references to them, so that the caller
 * can adjust or place them further. The host holds each part as its child.
 */
#include "uicontrol/DialogFrame.h"

#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game::dialog {

PartnerBaidi& addDim(Node& host, double alpha, DimTouches touches, double top) {
    // The height shrinks by top, so the dim still ends at the screen's foot: top 100 gives a dim
    // 1180 tall placed at y 100.
    auto& dim = host.add<PartnerBaidi>(kScreenW, kScreenH - top, PartnerBaidi::MENGBAN);
    if (top != 0) dim.moveTo(0, top);
    dim.alpha = alpha;
    if (touches == DimTouches::Stop) host.listen(dim.touch(), [](TouchEvent& e) { e.stopPropagation(); });
    return dim;
}

PartnerBaidi& addPanel(Node& host, Rect frame) {
    auto& panel = host.add<PartnerBaidi>(frame.w, frame.h, PartnerBaidi::DIALOGWIN);
    panel.moveTo(frame.x, frame.y);
    return panel;
}

// Only the box spans the frame; the alignment of the text inside it is whatever f carries.
TextField& addTitle(Node& host, Rect frame, const std::string& text, const TextFormat& f, double drop, double height) {
    auto& title = host.add<TextField>(frame.w, height, text, f);
    title.moveTo(frame.x, frame.y + drop);
    title.touchable = false;
    return title;
}

MyButton& addCloseButton(Node& host, std::function<void()> onClick, const std::string& name, double scale,
                         double pressScale) {
    auto& close = host.add<MyButton>("closebtn", std::move(onClick));
    close.name = name;
    if (scale != 1) close.setScale(scale);
    if (pressScale != 1) close.setScaleWhenDown(pressScale);
    return close;
}

// With a frame at x 60 and 600 wide, a button 50 wide and outX 10, x becomes 660 - 50 + 10 = 620.
void placeAtCorner(Node& button, Rect frame, double outX, double outY) {
    button.moveTo(frame.right() - button.width() + outX, frame.y - outY);
}

}  // namespace orl::game::dialog
