#include "uicontrol/WanfaHelpWin.h"

#include <fmt/format.h>

#include "foundation/date/Lookups.h"
#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
// Low enough that its close button clears the back buttons of the screens beneath.
constexpr Rect kOuter{30, 250, 660, 860};
// The inner frame sits in the middle of the outer one.
constexpr Rect kInner{kOuter.x + (kOuter.w - 600) / 2, kOuter.y + (kOuter.h - 720) / 2, 600, 720};
constexpr Rect kClear{kInner.x + 15, kInner.y + 15, 570, 690};
constexpr double kCloseScale = 1.5;
constexpr double kCloseShrink = 0.98;
// The see-through base only shades the cream frame, so the dark rules text keeps its contrast.
constexpr double kClearShade = 0.35;
}  // namespace

WanfaHelpWin::WanfaHelpWin(std::function<void()> onClose, int helpCode)
    : onClose_(std::move(onClose)),
      rules_(GetLanguageText::gettext(fmt::format("VANTREL_KVRP_HELPCODE_{}", helpCode))) {
    name = "WanfaHelpWin";
    dialog::addPanel(*this, kOuter);
    add<PartnerBaidi>(kInner.w, kInner.h, "baidi").moveTo(kInner.x, kInner.y);
    auto& clear = add<PartnerBaidi>(kClear.w, kClear.h, "toumingdi");
    clear.moveTo(kClear.x, kClear.y);
    clear.alpha = kClearShade;

    TextFormat f;
    f.font = "main";
    f.size = 30;
    f.color = Color::rgb(0x3a2418);
    auto& text = add<TextField>(kClear.w - 20, kClear.h - 20, rules_, f);
    text.moveTo(kClear.x + 10, kClear.y + 10);

    auto& closeButton = dialog::addCloseButton(
        *this,
        [this] {
            auto closed = onClose_;
            disPose();
            if (closed) closed();
        },
        "WanfaHelpWin.close", kCloseScale, kCloseShrink);
    closeButton.moveTo(kOuter.right() - closeButton.width() * 0.7, kOuter.y - closeButton.height() * 0.3);
}

}  // namespace orl::game
