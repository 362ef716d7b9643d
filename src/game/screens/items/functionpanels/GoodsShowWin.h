#pragma once
// The bag's item detail: the goods picture, name and description, and the use of
// one item or of the whole stack at the cell's slot.

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class MyButton;
class PackagePanel;

class GoodsShowWin : public Node {
public:
    explicit GoodsShowWin(PackagePanel& bag);

    void showGoods(int goodsId, int slotIndex, int count);
    void useGoods();
    void useAllGoods();
    void closeThis();

    bool isUseAll() const { return isUseAll_; }
    int goodsId() const { return goodsId_; }
    const TextField& goodsName() const { return *name_; }
    MyButton& useButton() const { return *use_; }
    MyButton& useStackButton() const { return *useStack_; }
    MyButton& cancelButton() const { return *cancel_; }

private:
    void showGoodsGet();

    PackagePanel& bag_;
    Image* picture_ = nullptr;
    TextField* name_ = nullptr;
    TextField* info_ = nullptr;
    MyButton* use_ = nullptr;
    MyButton* useStack_ = nullptr;
    MyButton* cancel_ = nullptr;
    int goodsId_ = 0, slotIndex_ = 0, count_ = 0;
    bool isUseAll_ = false;
};

}  // namespace orl::game
