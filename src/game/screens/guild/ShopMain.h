#pragma once
// The guild shop: nine slots priced in guild contribution, the top row locked
// by the guild's level; buying only says that it is coming. The goods pictures
// show their description, the bag button opens the bag.

#include <array>
#include <functional>
#include <string>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class GoodsTip;
class GuildTitle;
class MyButton;

// One slot of the shop.
class GonghuiGoodsShow : public Node {
public:
    static constexpr int kGoods = 1119;
    static constexpr int kOpenFrom = 3;
    static constexpr double kW = 210, kH = 320;
    GonghuiGoodsShow(int contribution, int level, int cost, std::function<void(int)> showInfo);
    bool locked() const { return level_ < kOpenFrom; }
    MyButton* buyButton() const { return buy_; }
    MyButton* goodsButton() const { return goods_; }

private:
    int level_;
    MyButton* buy_ = nullptr;
    MyButton* goods_ = nullptr;
};

class ShopMain : public Node {
public:
    static constexpr int kSlots = 9;
    ShopMain();
    GonghuiGoodsShow& slot(int i) { return *slots_[static_cast<std::size_t>(i)]; }
    // The goods description (a Goodsinfowin, as the item screens make it); null without its maker.
    Node* tip() { return tipNode_; }
    GuildTitle& title() { return *title_; }

private:
    void back();
    std::array<GonghuiGoodsShow*, kSlots> slots_{};
    Node* tipNode_ = nullptr;
    GoodsTip* tip_ = nullptr;
    GuildTitle* title_ = nullptr;
};

}  // namespace orl::game
