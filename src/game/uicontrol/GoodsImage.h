#pragma once
// One item cell: a square background, the goods picture and its count at the
// lower right. A cell with a slot index opens the bag's item detail when its
// picture is tapped; slot index -1 makes it display-only (reward rows).

#include <cstdint>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class MyButton;

class GoodsImage : public Node {
public:
    static constexpr int kDisplayOnly = -1;
    static constexpr double kCellSize = 110;
    static constexpr double kPictureSize = 90;

    GoodsImage(bool hasGoods, std::int32_t goodsId, std::int32_t count, int slotIndex);

    std::int32_t goodsId() const { return goodsId_; }
    std::int32_t getnowGoodsGetNum() const { return count_; }
    int slotIndex() const { return slotIndex_; }
    bool hasGoods() const { return hasGoods_; }
    // The count as shown; empty for a cell without goods.
    const std::string& countText() const;

private:
    void tapped();

    std::int32_t goodsId_;
    std::int32_t count_;
    int slotIndex_;
    bool hasGoods_;
    MyButton* picture_ = nullptr;
    TextField* countText_ = nullptr;
};

}  // namespace orl::game
