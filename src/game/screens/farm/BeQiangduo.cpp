/*
 * Builds the whole dialog in its constructor: dim layer, frame, title, then a grid of cards from
 * the raid log held in SocketData, and last the close button. The log is read once, so an open
 * dialog does not follow later changes to it.
 */
#include "screens/farm/BeQiangduo.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/TextField.h"
#include "screens/farm/QiangduoPlayPanel.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/ModeArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{40, 150, 640, 1040};
constexpr Rect kInner{70, 250, 580, 910};
constexpr double kColumnStep = 180, kRowStep = 300;
constexpr int kColumns = 3;
constexpr double kCloseScale = 1.2;
}  // namespace

BeQiangduo::BeQiangduo() {
    name = "BeQiangduo";
    dialog::addDim(*this, 0.6 * PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    // Touches that reach the dialog end here and are not passed on to the nodes that contain it.
    listen(touch(), [](TouchEvent& e) { e.stopPropagation(); });
    dialog::addPanel(*this, kFrame);
    add<PartnerBaidi>(kInner.w, kInner.h, "baidi1").moveTo(kInner.x, kInner.y);
    auto& title = add<TextField>(kFrame.w, 60, GetLanguageText::gettext("VANTREL_KVRP_CODE_105"),
                                 modeart::textFormat(40, 0x5b3620, true, TextFormat::Align::Center));
    title.moveTo(kFrame.x, kFrame.y + 40);
    cards_ = &add<Node>();
    cards_->moveTo(kInner.x + 25, kInner.y + 10);
    // Without the player data the dialog still opens, with no cards and a working close button.
    if (SocketData* m = GameConst::socketData.get()) {
        const auto& log = m->qiangduoData();
        for (std::size_t i = 0; i < log.size(); ++i) {
            auto& card = cards_->add<QiangduoPlayPanel>(log[i]);
            // Column is the remainder and row the quotient of the index by 3: entry 4 lands in
            // column 1, row 1, at (180, 300).
            card.moveTo(static_cast<double>(static_cast<int>(i) % kColumns) * kColumnStep,
                        static_cast<double>(static_cast<int>(i) / kColumns) * kRowStep);
        }
    }
    auto& closeButton = dialog::addCloseButton(
        *this, [this] { disPose(); }, "BeQiangduo.close", kCloseScale);
    closeButton.moveTo(kFrame.right() - 60, kFrame.y - 24);
}

}  // namespace orl::game
