#pragma once
// One price tier of the recharge dialog: its pictures, the price on a red badge
// and the first-purchase line. Every touch that ends on it starts a purchase.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class ChongzhiPanel : public Node {
public:
    static constexpr double kWidth = 240, kHeight = 120, kShrink = 20;

    ChongzhiPanel(std::function<void()> redraw, int index);
    int index() const { return index_; }
    bool pressed() const { return pressed_; }

private:
    void onTouch(TouchEvent& e);

    std::function<void()> redraw_;
    int index_;
    Node* body_;
    bool pressed_ = false;
};

}  // namespace orl::game
