/*
 * Builds a popup of item tiles whose counts come from the model's comma-separated goods string.
 * Pressing a tile stores its id and count and reveals the use button, that button sends the
 * request, and the reply re-reads the counts into the tiles. The stored id and count are shared by
 * these steps, so a refresh has to update them along with the tiles. Closing disposes the popup
 * before the owner is told.
 */
#include "screens/partners/partner/ExpGoodsUseWin.h"

#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/TextField.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/ExpGoods.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
// The frame's top edge falls in the gap under the details' skill section, not across
// its text, and its own dim keeps the sections behind it quiet.
constexpr Rect kFrame{60, 462, 600, 450};
// Title, hint, the plate of items and the use button stack without overlapping inside the frame.
// The hint plate holds two lines: a chosen item's name and description often wrap.
constexpr Rect kHintPlate{kFrame.x + 68, kFrame.y + 64, 465, 50};
constexpr Rect kItemPlate{kFrame.x + 25, kFrame.y + 116, 550, 270};
constexpr double kUseBottomGap = 8, kUseScale = 0.9;
constexpr double kTilePitch = 140;
constexpr double kCloseDown = 0.98, kUseDown = 0.95;
constexpr double kCloseOut = 6;
}  // namespace

ExpGoodsUseWin::ExpGoodsUseWin(const std::string& partnerId, std::function<void()> onClose)
    : partnerId_(partnerId), onClose_(std::move(onClose)) {
    name = "ExpGoodsUseWin";
    dialog::addDim(*this, PartnerBaidi::kPlainDim, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);
    partners::label(*this, {kFrame.x, kFrame.y + 22, kFrame.w, 40}, "获取经验",
                    TextStyle(30, 0x5B3620).centred().bold());
    add<PartnerBaidi>(kHintPlate.w, kHintPlate.h, "toumingdi").moveTo(kHintPlate.x, kHintPlate.y);
    TextFormat hintFormat = TextStyle(18, 0xFFFFFF);
    hintFormat.valign = TextFormat::VAlign::Center;
    hint_ = &partners::label(*this, {kHintPlate.x + 10, kHintPlate.y, kHintPlate.w - 20, kHintPlate.h},
                             "点击经验书给伙伴增加经验", hintFormat);
    add<PartnerBaidi>(kItemPlate.w, kItemPlate.h, "baidi").moveTo(kItemPlate.x, kItemPlate.y);
    for (int k = 0; k < kKinds; ++k) {
        auto& t = add<ExpGoods>(k, countOf(k), [this](ExpGoods& g) { choose(g); });
        t.name = "ExpGoods" + std::to_string(k);
        // Four tiles fill a row. Tile 5 falls in column 1 of row 1, which is 20 + 140 right of the
        // plate's corner and 22 + 122 below it.
        t.moveTo(kItemPlate.x + 20 + (k % 4) * kTilePitch, kItemPlate.y + 22 + (k / 4) * (kTilePitch - 18));
        tiles_[static_cast<std::size_t>(k)] = &t;
    }
    use_ = &add<MyButton>("usebtn", [this] { useGoods(); });
    use_->name = "ExpGoodsUseWin.use";
    use_->setScaleWhenDown(kUseDown);
    use_->setScale(kUseScale);  // it fits between the item plate and the frame's edge
    use_->moveTo(kFrame.x + (kFrame.w - use_->width()) / 2, kFrame.y + kFrame.h - use_->height() - kUseBottomGap);
    // Stays hidden until choose meets a tile with a positive count.
    use_->visible = false;
    close_ = &dialog::addCloseButton(
        *this, [this] { close(); }, "ExpGoodsUseWin.close", 1, kCloseDown);
    dialog::placeAtCorner(*close_, kFrame, kCloseOut, kCloseOut);
}

const std::string& ExpGoodsUseWin::hint() const {
    return hint_->text();
}

// A missing model or a string with too few fields counts as zero, so a short list still gives a
// number for each tile.
std::int32_t ExpGoodsUseWin::countOf(int k) {
    const SocketData* m = GameConst::socketData.get();
    if (!m) return 0;
    const auto fields = text::split(m->exoGoodsString(), ",");
    return static_cast<std::size_t>(k) < fields.size() ? text::toInt(fields[static_cast<std::size_t>(k)]) : 0;
}

void ExpGoodsUseWin::choose(ExpGoods& tile) {
    Goods goods(tile.goodsId());
    hint_->setText(goods.getName() + ":" + goods.getInfo());
    chosenId_ = tile.goodsId();
    chosenCount_ = tile.count();
    if (chosenCount_ > 0) use_->visible = true;
}

void ExpGoodsUseWin::useGoods() {
    // An item the player has none of can still be chosen to read its description, and then nothing
    // is sent.
    if (chosenCount_ <= 0) return;
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2000_useGoods(whileAlive([this] { reFreshPanel(); }), partnerId_, chosenId_);
}

void ExpGoodsUseWin::reFreshPanel() {
    for (int k = 0; k < kKinds; ++k) {
        ExpGoods& t = *tiles_[static_cast<std::size_t>(k)];
        t.setNum(countOf(k));
        // Tiles other than the chosen one need just their number. For the chosen one the stored
        // count follows as well, and spending the last item, 1 down to 0, hides the use button.
        if (t.goodsId() != chosenId_) continue;
        chosenCount_ = t.count();
        if (t.count() <= 0) use_->visible = false;
    }
}

void ExpGoodsUseWin::close() {
    // The callback is copied to a local first, because disPose may release this object and
    // onClose_ with it.
    auto onClose = onClose_;
    disPose();
    if (onClose) onClose();
}

}  // namespace orl::game
