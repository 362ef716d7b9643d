#pragma once
// One experience item of the experience popup: its picture on a slot tile and
// the count the player holds.

#include <functional>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class ExpGoods : public Node {
public:
    static constexpr int kFirstGoods = 1210;

    ExpGoods(int index, std::int32_t count, std::function<void(ExpGoods&)> info);
    int goodsId() const { return goodsId_; }
    std::int32_t count() const { return count_; }
    void setNum(std::int32_t count);

private:
    int goodsId_;
    std::int32_t count_ = 0;
    TextField* num_;
};

}  // namespace orl::game
