/*
 * Shows a message in a framed popup with a confirm and a close button. Both buttons end in
 * close(), which disposes of the window before any callback runs, so a callback may open another
 * window without this one still in place.
 */
#include "uicontrol/JieguSureWin.h"

#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{60, 490, 600, 300};
constexpr Rect kTitle{kFrame.x, kFrame.y + 22, kFrame.w, 40};
constexpr Rect kMessage{kFrame.x + 50, kFrame.y + 90, kFrame.w - 100, 110};
// Works out to (360, 735), on the frame's vertical axis and 55 above its foot; the close button's
// centre is (648, 502).
constexpr Point kConfirmCentre{kFrame.x + kFrame.w / 2, kFrame.y + kFrame.h - 55};
constexpr Point kCloseCentre{kFrame.x + kFrame.w - 12, kFrame.y + 12};
}  // namespace

JieguSureWin::JieguSureWin(const std::string& message, std::function<void()> onConfirm, std::function<void()> onClose)
    : onConfirm_(std::move(onConfirm)), onClose_(std::move(onClose)) {
    name = "JieguSureWin";
    // With Pass, the dim does not stop touches, so they travel on to the window's parents.
    dialog::addDim(*this, PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);

    TextFormat title;
    title.size = 30;
    title.color = Color::rgb(0x5b3620);
    title.bold = true;
    title.align = TextFormat::Align::Center;
    add<TextField>(kTitle.w, kTitle.h, "提示", title).moveTo(kTitle.x, kTitle.y);

    TextFormat body;
    body.size = 24;
    body.color = Color::rgb(0x3a2418);
    add<TextField>(kMessage.w, kMessage.h, message, body).moveTo(kMessage.x, kMessage.y);

    auto& ok = add<MyButton>("easybtnup", [this] { confirm(); });
    ok.name = "JieguSureWin.confirm";
    ok.moveTo(kConfirmCentre.x - ok.width() / 2, kConfirmCentre.y - ok.height() / 2);
    TextFormat caption;
    caption.size = 24;
    caption.color = Color::rgb(0xffffff);
    caption.bold = true;
    caption.align = TextFormat::Align::Center;
    caption.valign = TextFormat::VAlign::Center;
    auto& label = ok.add<TextField>(ok.width(), ok.height(), "确认", caption);
    // The caption covers the whole button, so it must let touches through to it.
    label.touchable = false;

    auto& closeButton = dialog::addCloseButton(
        *this, [this] { close(); }, "JieguSureWin.close");
    closeButton.moveTo(kCloseCentre.x - closeButton.width() / 2, kCloseCentre.y - closeButton.height() / 2);
}

void JieguSureWin::close() {
    // Copied to a local first, so that the call after disPose does not depend on the window's
    // members.
    auto onClose = onClose_;
    disPose();
    if (onClose) onClose();
}

// Confirming runs both callbacks, onClose first and then onConfirm. onConfirm is copied before
// close() for the same reason as onClose there, and no member is touched afterwards.
void JieguSureWin::confirm() {
    auto onConfirm = onConfirm_;
    close();
    if (onConfirm) onConfirm();
}

}  // namespace orl::game
