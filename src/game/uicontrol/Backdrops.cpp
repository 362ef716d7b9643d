/*
 * Composes fixed backdrops from stretched frames and strips, with all work done in the
 * constructors. Later children lie over earlier ones, so each outer frame is added first.
 */
#include "uicontrol/Backdrops.h"

#include "uicontrol/Infobgs.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr double kStripInset = 5;  // the strips sit just inside the frame's edge
}

Infobg::Infobg() {
    add<PartnerBaidi>(621, 137, "baidi", PartnerBaidi::PUBLIC);
    add<Infobgs>(475).moveTo(kStripInset, kStripInset + 8);
}

Infobg2::Infobg2() {
    add<PartnerBaidi>(700, 200, "baidi", PartnerBaidi::PUBLIC);
    add<Infobgs>(516).moveTo(kStripInset + 4, 30);
    add<Infobgs>(516).moveTo(kStripInset + 4, 130);
}

Infobg3::Infobg3() {
    add<PartnerBaidi>(621, 137, "baidi", PartnerBaidi::PUBLIC);
    add<Infobgs>(611).moveTo(kStripInset, kStripInset + 8);
}

TalkBg::TalkBg() {
    add<PartnerBaidi>(kWidth, 1280, "liaotianbg", PartnerBaidi::PUBLIC);
    auto& inner = add<PartnerBaidi>(485, 1100, "baidi", PartnerBaidi::PUBLIC);
    // Centres the inner frame: (512 - 485) / 2 = 13.5.
    inner.moveTo((kWidth - 485) / 2.0, 90);
    // Placed relative to the inner frame: this area spans y 20 to 970, leaving 20 before the input
    // line at 990.
    inner.add<PartnerBaidi>(460, 950, "inputbg", PartnerBaidi::PUBLIC).moveTo((485 - 460) / 2.0, 20);
    inner.add<PartnerBaidi>(320, 63, "inputbg", PartnerBaidi::PUBLIC).moveTo((485 - 460) / 2.0, 990);
}

}  // namespace orl::game
