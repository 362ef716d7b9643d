/*
 * Builds a centred question panel over a dim, with two buttons that both release the dialog.
 * Confirming also runs the callback given to the constructor, while cancelling runs nothing else.
 * The reset request and its checks belong to the caller, so this class knows nothing of diamonds
 * or the server.
 */
#include "screens/modes/shilianta/ShilianTishiDialog.h"

#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr double kW = 600, kH = 300;
constexpr double kX = (kScreenW - kW) / 2, kY = (kScreenH - kH) / 2;
constexpr double kDimAlpha = 0.5 * PartnerBaidi::kPlainDim;

TextFormat format(double size, std::uint32_t colour) {
    return TextStyle(size, colour).bold().centred().middle();
}

// A caption over a button's picture that lets the touches through.
void caption(Node& into, MyButton& b, const char* text) {
    // The bounds are read once, so the button must already stand at its final place.
    const Rect r = b.boundsIn(&into);
    auto& t = into.add<TextField>(r.w, r.h, text, format(28, 0xffffff));
    t.moveTo(r.x, r.y);
    t.touchable = false;
    t.filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 2)};
}
}  // namespace

ShilianTishiDialog::ShilianTishiDialog(std::function<void()> onConfirm) {
    name = "ShilianTishiDialog";
    dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    dialog::addPanel(*this, Rect{kX, kY, kW, kH});
    add<TextField>(kW, 50, "提示", format(32, 0x3a2418)).moveTo(kX, kY + 24);
    auto& message = add<TextField>(kW - 80, 110, kMessage, format(24, 0x3a2418));
    message.moveTo(kX + 40, kY + 80);

    confirm_ = &add<MyButton>("easybtn", [this, onConfirm = std::move(onConfirm)] {
        // Copied out before disPose(), because releasing the dialog may destroy the button and
        // this closure with it. From here on only the local copy is used.
        auto confirmed = onConfirm;
        disPose();
        if (confirmed) confirmed();
    });
    confirm_->name = "confirm";
    confirm_->moveTo(kX + 70, kY + kH - 100);
    cancel_ = &add<MyButton>("easybtn", [this] { disPose(); });
    cancel_->name = "cancel";
    cancel_->moveTo(kX + kW - 70 - cancel_->width(), kY + kH - 100);
    // Captions come after both moveTo() calls and are later children, so they lie over the button
    // pictures.
    caption(*this, *confirm_, "确定");
    caption(*this, *cancel_, "取消");
}

}  // namespace orl::game
