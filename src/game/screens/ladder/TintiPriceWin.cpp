/*
 * Builds a modal prize window once, in its constructor, from the prize string held by
 * GameConst::socketData. The dim, panel, bar and three icon-and-count cells are laid down first,
 * and the string then decides whether the counts are filled or the cells give way to one centred
 * notice. Nothing is redrawn later, so a changed prize needs a new window. The two accessors read
 * back what the constructor left in the fields.
 */
#include "screens/ladder/TintiPriceWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{60, 380, 600, 520};
constexpr Rect kBar{100, 500, 520, 80};
constexpr const char* kIcons[3] = {"coin", "diamond", "1627"};
constexpr const char* kTips[3] = {"每次挑战胜利都可获得闪金英雄石", "排名超过历史最大排名获得大量钻石奖励",
                                  "每晚十点发放排名奖励"};
}  // namespace

TintiPriceWin::TintiPriceWin() {
    name = "TintiPriceWin";
    dialog::addDim(*this, 0.5 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    // Touches that reach the window end here, so listeners on the nodes that hold it do not act on
    // them as well.
    listen(touch(), [](TouchEvent& e) { e.stopPropagation(); });
    dialog::addPanel(*this, kFrame);
    add<TextField>(kFrame.w, 56, "当前排名奖励", modeart::textFormat(40, 0x5b3620, true, TextFormat::Align::Center))
        .moveTo(kFrame.x, kFrame.y + 40);
    add<PartnerBaidi>(kBar.w, kBar.h, "inputbg").moveTo(kBar.x, kBar.y);
    const double cell = kBar.w / 3;
    for (int k = 0; k < 3; ++k) {
        auto& icon = add<Image>(sharedTexture(kIcons[k]));
        icon.setSize(50, 50);
        icon.moveTo(kBar.x + k * cell + 14, kBar.y + 15);
        icons_[k] = &icon;
        counts_[k] = &add<TextField>(cell - 70, 40, "", modeart::textFormat(28, 0x5b3620, true));
        counts_[k]->moveTo(kBar.x + k * cell + 68, kBar.y + 22);
    }
    const std::string prize = GameConst::socketData ? GameConst::socketData->myJiangli() : "";
    // A prize of fewer than two characters counts as none. A lone "=" has length one, so it lands
    // here too.
    if (text::charLength(prize) < 2) {
        for (auto& icon : icons_) icon->visible = false;
        counts_[0]->visible = counts_[1]->visible = false;
        // The third count field is reused for the notice: it is widened to the whole bar and
        // centred, while the other two stay hidden.
        counts_[2]->setSize(kBar.w, 40);
        TextFormat f = counts_[2]->format();
        f.align = TextFormat::Align::Center;
        counts_[2]->setFormat(f);
        counts_[2]->moveTo(kBar.x, kBar.y + 22);
        counts_[2]->setText("当前排名没奖励可以领!");
    } else {
        // The counts stand after the first '=', so "a,b,c=10,20,30" fills the cells with 10, 20
        // and 30. Without an '=' the whole string is taken as the list.
        const auto eq = prize.find('=');
        const auto parts = text::split(eq == std::string::npos ? prize : prize.substr(eq + 1), ",");
        for (int k = 0; k < 3; ++k) counts_[k]->setText(text::at(parts, static_cast<std::size_t>(k)));
    }
    for (int k = 0; k < 3; ++k) {
        add<TextField>(kFrame.w - 80, 36, kTips[k], modeart::textFormat(24, 0x5b3620))
            .moveTo(kFrame.x + 50, kBar.bottom() + 40 + k * 50);
    }
    auto& closeButton = dialog::addCloseButton(
        *this, [this] { disPose(); }, "TintiPriceWin.close");
    closeButton.moveTo(kFrame.right() - 56, kFrame.y - 20);
}

// There is no range check, so k must be 0, 1 or 2.
const std::string& TintiPriceWin::countText(int k) const {
    return counts_[k]->text();
}

// The icons are hidden together, so the first one answers for all three.
bool TintiPriceWin::iconsShown() const {
    return icons_[0]->visible;
}

}  // namespace orl::game
