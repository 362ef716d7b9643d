#pragma once
// One ware of the shop: its picture, name, price and discount badge, and the buy
// button, or the sold stamp.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class Goods;
class MyButton;

class ShopGoodsShow : public Node {
public:
    static constexpr double kW = 200, kH = 380;

    ShopGoodsShow(int goodsId, int count, int saleKind, int price, int discount, int slotId,
                  std::function<void(int goodsId)> onPicture);

    // The price as shown: gold from 1000 up in whole thousands.
    static std::string priceText(int saleKind, int price);
    // What the purchase costs in the unit it is shown in.
    static std::int64_t shownPrice(int saleKind, int price);

    void buygoods();
    void buiedgoods();

    int goodsId() const { return goodsId_; }
    bool sold() const { return sold_; }
    MyButton* buyButton() const { return buy_; }
    MyButton& picture() const { return *picture_; }
    const std::string& price() const;
    Node* badge() const { return badge_; }
    const std::string& countLabel() const;

private:
    int goodsId_, count_, saleKind_, price_, discount_, slotId_;
    std::function<void(int)> onPicture_;
    MyButton* picture_ = nullptr;
    MyButton* buy_ = nullptr;
    Node* badge_ = nullptr;
    Node* stamp_ = nullptr;
    Node* priceText_ = nullptr;
    Node* countText_ = nullptr;
    bool sold_ = false;
};

}  // namespace orl::game
