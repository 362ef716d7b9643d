#pragma once
// The goods description that a tap on a ware's picture shows for two seconds.

#include "foundation/tools/SharedCells.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class Goodsinfowin : public Node, public GoodsTip {
public:
    static constexpr double kShowMs = 2000;
    Goodsinfowin();
    void showGoods(int goodsId) override;
    const TextField& text() const { return *text_; }

private:
    TextField* text_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace orl::game
