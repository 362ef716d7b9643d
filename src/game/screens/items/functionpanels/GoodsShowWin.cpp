/*
 * Shows one bag item and sends the request to use it. showGoods() must come first, because it
 * stores the goods id, slot and count that both use requests send. The answer to either request
 * runs showGoodsGet(), which announces the gains through the bag and then closes and redraws. The
 * window shares the flag isShow with the bag: while it is set the bag opens no other detail or
 * slot confirm, so each way of closing must clear it.
 */
#include "screens/items/functionpanels/GoodsShowWin.h"

#include "foundation/date/Partener.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/functionpanels/PackagePanel.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{100, 420, 520, 460};
// Almost invisible, unlike the bag's own dim, which already darkens the screen behind.
constexpr double kTouchAlpha = 0.01;
constexpr Rect kBackdrop{130, 456, 110, 110};
constexpr double kPictureSize = 90;
constexpr Rect kName{260, 470, 340, 50};
constexpr Rect kInfo{130, 585, 460, 170};
constexpr double kButtonsY = 780, kButtonScale = 0.8;
constexpr double kButtonX[3] = {122, 288, 454};

// The caption is a child of the button, so it shrinks with the button when the scale is set.
MyButton& labelled(Node& parent, const char* label, std::function<void()> click) {
    auto& b = parent.add<MyButton>("lingxingbtnup", std::move(click));
    items::addText(b, 0, 0, b.width(), b.height(), label, TextStyle(28, items::kCream).middle().centred().bold(), true);
    b.setScale(kButtonScale);
    return b;
}
}  // namespace

GoodsShowWin::GoodsShowWin(PackagePanel& bag) : bag_(bag) {
    name = "GoodsShowWin";
    dialog::addDim(*this, kTouchAlpha, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);
    auto& back = add<Image>(sharedTexture("partnermovbg"));
    back.setSize(kBackdrop.w, kBackdrop.h);
    back.moveTo(kBackdrop.x, kBackdrop.y);
    picture_ = &add<Image>();
    // Centres the 90 wide picture in the 110 wide backdrop: 130 + 10 = 140 across and 456 + 10 =
    // 466 down.
    picture_->moveTo(kBackdrop.x + (kBackdrop.w - kPictureSize) / 2, kBackdrop.y + (kBackdrop.h - kPictureSize) / 2);
    name_ = &items::addText(*this, kName.x, kName.y, kName.w, kName.h, "", TextStyle(30, items::kInk).middle().bold());
    TextFormat infoFormat = TextStyle(22, items::kInk).middle();
    // Keeps a short description at the top of its box rather than in its middle.
    infoFormat.valign = TextFormat::VAlign::Top;
    info_ = &items::addText(*this, kInfo.x, kInfo.y, kInfo.w, kInfo.h, "", infoFormat);
    use_ = &labelled(*this, "使  用", [this] { useGoods(); });
    use_->name = "GoodsShowWin.use";
    useStack_ = &labelled(*this, "全部使用", [this] { useAllGoods(); });
    useStack_->name = "GoodsShowWin.useAll";
    cancel_ = &labelled(*this, "取  消", [this] { closeThis(); });
    cancel_->name = "GoodsShowWin.cancel";
    MyButton* buttons[3] = {use_, useStack_, cancel_};
    for (int k = 0; k < 3; ++k) buttons[k]->moveTo(kButtonX[k], kButtonsY);
}

void GoodsShowWin::showGoods(int goodsId, int slotIndex, int count) {
    // Kept for the later use request, which must name the same slot that was tapped.
    goodsId_ = goodsId;
    slotIndex_ = slotIndex;
    count_ = count;
    const Goods goods(goodsId);
    name_->setText(goods.getName());
    info_->setText("\t" + goods.getInfo());
    picture_->setTexture(sharedTexture(std::to_string(goodsId)));
    // The size is set again after each texture change, so that every item fills the same square.
    picture_->setSize(kPictureSize, kPictureSize);
    visible = true;
}

void GoodsShowWin::useGoods() {
    isUseAll_ = false;
    // "0" asks for one item and "1" in useAllGoods() for the whole stack; slot, id and count are
    // sent alike.
    if (GameSocket* s = items::socket())
        s->send_Action3053_use(whileAlive([this] { showGoodsGet(); }), slotIndex_, std::to_string(goodsId_), "0",
                               std::to_string(count_));
    // The window closes without waiting for the answer. The cells are left as they are until
    // showGoodsGet() redraws them through closeThis().
    bag_.isShow = false;
    visible = false;
}

// Unlike useGoods(), this leaves the window open until the answer closes it.
void GoodsShowWin::useAllGoods() {
    isUseAll_ = true;
    if (GameSocket* s = items::socket())
        s->send_Action3053_use(whileAlive([this] { showGoodsGet(); }), slotIndex_, std::to_string(goodsId_), "1",
                               std::to_string(count_));
}

void GoodsShowWin::showGoodsGet() {
    // The gains are read from the model and shown first; closeThis() then rebuilds the cells from
    // the same answer.
    bag_.showRoleGet();
    announceGains();
    closeThis();
}

void GoodsShowWin::closeThis() {
    bag_.isShow = false;
    visible = false;
    // Redraws the bag also after a plain cancel.
    bag_.updateWin();
}

}  // namespace orl::game
