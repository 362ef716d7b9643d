#pragma once
// One tab card of the guild screen: a chosen and a not-chosen frame with the
// tab's label; a touch that ends on it asks the screen for its tab.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class ChooseCard : public Node {
public:
    static constexpr double kWidth = 174, kHeight = 56;

    ChooseCard(int type, std::function<void(int)> fun);
    void chooseThis();
    void unchooseThis();
    bool chosen() const;
    int cardType() const { return cardType_; }
    static const char* labelOf(int type);

private:
    int cardType_;
    std::function<void(int)> clickFun_;
    Node* down_;
    Node* up_;
};

}  // namespace orl::game
