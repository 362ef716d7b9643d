/*
 * Draws one shop card and carries its purchase from the press to the sold stamp. The constructor
 * decides by the count whether the card gets a buy button or the stamp. A press runs buygoods,
 * which checks the gold, has ShopPanel ask for confirmation and sends the request; the reply runs
 * buiedgoods, which takes the price off the local balance and swaps the button for the stamp.
 * priceText and shownPrice must cut gold prices alike, or the text and the deduction would
 * disagree.
 */
#include "screens/items/functionpanels/ShopGoodsShow.h"

#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/functionpanels/ShopPanel.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kGoldKind = 0;
constexpr int kThousand = 1000;
constexpr Rect kBackdrop{40, 24, 120, 120};
constexpr double kPictureSize = 100;
constexpr Rect kName{0, 152, ShopGoodsShow::kW, 36};
constexpr double kPriceY = 194, kIconSize = 36;
constexpr double kBuyY = 250, kHeldScale = 0.95;
constexpr Rect kCount{0, 322, ShopGoodsShow::kW, 36};
constexpr const char* kGoldShort = "您的金币不足";
const std::string kNone;
}  // namespace

// Integer division drops the remainder: 12500 gold reads "12K", while 999 stays "999". Diamond
// prices are not shortened.
std::string ShopGoodsShow::priceText(int saleKind, int price) {
    if (saleKind == kGoldKind && price >= kThousand) return std::to_string(price / kThousand) + "K";
    return std::to_string(price);
}

// Gives the amount that priceText stands for, so 12500 gold becomes 12000.
std::int64_t ShopGoodsShow::shownPrice(int saleKind, int price) {
    if (saleKind == kGoldKind && price >= kThousand) return static_cast<std::int64_t>(price / kThousand) * kThousand;
    return price;
}

ShopGoodsShow::ShopGoodsShow(int goodsId, int count, int saleKind, int price, int discount, int slotId,
                             std::function<void(int)> onPicture)
    : goodsId_(goodsId),
      count_(count),
      saleKind_(saleKind),
      price_(price),
      discount_(discount),
      slotId_(slotId),
      onPicture_(std::move(onPicture)) {
    name = "ShopGoodsShow";
    add<PartnerBaidi>(kW, kH, "kuangbg");
    auto& back = add<Image>(sharedTexture("partnermovbg"));
    back.setSize(kBackdrop.w, kBackdrop.h);
    back.moveTo(kBackdrop.x, kBackdrop.y);
    back.color = Color::rgb(0x6b5440);
    // The goods id is also the name of the picture's texture. onPicture_ may be empty, so it is
    // tested at the press.
    picture_ = &add<MyButton>(sharedTexture(std::to_string(goodsId)), [this] {
        if (onPicture_) onPicture_(goodsId_);
    });
    picture_->name = "picture";
    picture_->image().setSize(kPictureSize, kPictureSize);
    picture_->moveTo(kBackdrop.x + (kBackdrop.w - kPictureSize) / 2, kBackdrop.y + (kBackdrop.h - kPictureSize) / 2);
    items::addText(*this, kName.x, kName.y, kName.w, kName.h, goodsId > 0 ? Goods(goodsId).getName() : "",
                   TextStyle(22, items::kCream).middle().centred().bold(), true);
    auto& icon = add<Image>(sharedTexture(saleKind == kGoldKind ? "coin" : "diamond"));
    icon.setSize(kIconSize, kIconSize);
    icon.moveTo(46, kPriceY);
    priceText_ = &items::addText(*this, 86, kPriceY, 100, kIconSize, priceText(saleKind, price),
                                 TextStyle(24, items::kGold).middle().bold(), true);
    // The discount figure picks the badge texture, and 0 means no badge. The badge takes no
    // touches itself, as it hangs over the card's corner.
    if (discount != 0) {
        auto& b = add<Image>(sharedTexture("discount" + std::to_string(discount)));
        b.name = "discount";
        b.moveTo(-6, -6);
        b.touchable = false;
        badge_ = &b;
    }
    if (count > 1)
        countText_ = &items::addText(*this, kCount.x, kCount.y, kCount.w, kCount.h, "X" + std::to_string(count),
                                     TextStyle(24, items::kCream).middle().centred().bold(), true);
    // With nothing left to buy the constructor ends here, so buy_ stays null and buyButton()
    // returns null for a sold ware.
    if (count <= 0) {
        sold_ = true;
        auto& s = add<Image>(sharedTexture("selled"));
        s.name = "selled";
        s.moveTo((kW - s.drawWidth()) / 2, kBuyY - 10);
        stamp_ = &s;
        return;
    }
    buy_ = &add<MyButton>("buydown", [this] { buygoods(); });
    buy_->name = "buy";
    buy_->setScaleWhenDown(kHeldScale);
    buy_->moveTo((kW - buy_->width()) / 2, kBuyY);
}

const std::string& ShopGoodsShow::price() const {
    return static_cast<TextField*>(priceText_)->text();
}

// A reference is returned, so the case without a label needs the lasting kNone and not a
// temporary. The label exists only for counts above 1.
const std::string& ShopGoodsShow::countLabel() const {
    return countText_ ? static_cast<TextField*>(countText_)->text() : kNone;
}

void ShopGoodsShow::buygoods() {
    SocketData* m = items::model();
    // Only gold is compared with the balance here, and a missing model counts as too little. The
    // comparison uses shownPrice, the same amount that buiedgoods takes off.
    if (saleKind_ == kGoldKind && (!m || m->getPlayerGold() < shownPrice(saleKind_, price_))) {
        if (MainWin* root = items::root()) root->showTishi(kGoldShort);
        return;
    }
    const std::string text = saleKind_ == kGoldKind ? "是否花费" + priceText(saleKind_, price_) + "金币购买该物品？"
                                                    : "是否花费" + std::to_string(price_) + "钻石购买该物品？";
    ShopPanel* shop = GameConst::shop.get();
    if (!shop) return;
    // Both callbacks are tied to the card's life, because a new offer makes ShopPanel discard its
    // cards, possibly while a question or a request is still open.
    shop->showSureBuy(text, whileAlive([this] {
                          if (GameSocket* s = items::socket())
                              s->send_Action2017(whileAlive([this] { buiedgoods(); }), 0, std::to_string(goodsId_),
                                                 price_, std::to_string(slotId_));
                      }));
}

void ShopGoodsShow::buiedgoods() {
    // The balance changes before resetTitle is called, so that the title is redrawn after the
    // deduction.
    if (SocketData* m = items::model()) {
        if (saleKind_ == kGoldKind)
            m->addPlayerGold(-shownPrice(saleKind_, price_));
        else
            m->addPlayerZuanhi(-price_);
    }
    if (ShopPanel* shop = GameConst::shop.get()) shop->resetTitle();
    // buy_ is cleared together with the button, so that buyButton() does not hand out a disposed
    // node.
    if (buy_) {
        buy_->disPose();
        buy_ = nullptr;
    }
    sold_ = true;
    auto& s = add<Image>(sharedTexture("selled"));
    s.name = "selled";
    s.moveTo((kW - s.drawWidth()) / 2, kBuyY - 10);
    stamp_ = &s;
}

}  // namespace orl::game
