#pragma once
// One price tier of the recharge dialog: its pictures, the price on a red badge
// and the first-purchase line. Every touch that ends on it starts a purchase.

#include <functional>
#include <memory>

#include "platform/display/Node.h"

namespace orl::game {

class ChongzhiPanel : public Node {
public:
    static constexpr double kWidth = 240, kHeight = 120, kShrink = 20;

    ChongzhiPanel(std::function<void()> redraw, int index);
    int index() const { return index_; }
    bool pressed() const { return pressed_; }
    // 1 once a claim of this tier went unanswered by a credit and was sent again;
    // back to 0 only with a credited claim of this tier.
    int retries() const { return *retries_; }

private:
    void onTouch(TouchEvent& e);

    std::function<void()> redraw_;
    int index_;
    Node* body_;
    bool pressed_ = false;
    // Shared with the purchases in flight, which outlive the tier.
    std::shared_ptr<int> retries_ = std::make_shared<int>(0);
};

}  // namespace orl::game
