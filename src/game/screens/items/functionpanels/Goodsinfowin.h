#pragma once
// The goods description that a tap on a ware's picture shows for two seconds.

#include "platform/display/Node.h"

namespace orl {
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class Goodsinfowin : public Node {
public:
    static constexpr double kShowMs = 2000;
    Goodsinfowin();
    void showGoods(int goodsId);
    const TextField& text() const { return *text_; }

private:
    TextField* text_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace orl::game
