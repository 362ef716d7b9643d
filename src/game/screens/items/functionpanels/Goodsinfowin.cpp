/*
 * Shows a short description of one item and hides it again by a timer. It is built hidden and
 * takes no touches, so the screen below stays usable while it shows.
 */
#include "screens/items/functionpanels/Goodsinfowin.h"

#include "foundation/date/Partener.h"
#include "platform/core/Timer.h"
#include "screens/items/ItemsKit.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{110, 560, 500, 220};
}

Goodsinfowin::Goodsinfowin() {
    name = "Goodsinfowin";
    touchable = false;
    visible = false;
    dialog::addPanel(*this, kFrame);
    items::addText(*this, kFrame.x, kFrame.y + 16, kFrame.w, 44, "物品介绍",
                   TextStyle(28, items::kInk).middle().centred().bold());
    TextFormat f = TextStyle(22, items::kInk).middle();
    f.valign = TextFormat::VAlign::Top;
    text_ = &items::addText(*this, kFrame.x + 30, kFrame.y + 70, kFrame.w - 60, kFrame.h - 90, "", f);
    timer_ = &makeTimer(kShowMs, 1, [this] {
        // The timer runs only once, so it is reset here to be ready for the next showing.
        visible = false;
        timer_->reset();
    });
}

void Goodsinfowin::showGoods(int goodsId) {
    const Goods g(goodsId);
    // The text changes at once, even while an earlier description is showing.
    text_->setText("\t" + g.getName() + "：\t" + g.getInfo());
    visible = true;
    // A running timer is not started again: an item tapped 1500 ms into the showing has the
    // remaining 500 ms.
    if (!timer_->running()) timer_->start();
}

}  // namespace orl::game
