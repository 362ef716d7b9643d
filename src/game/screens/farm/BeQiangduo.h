#pragma once
// The raided-by dialog: one card for each raid the own farm suffered, three to
// a row, with a close button.

#include "platform/display/Node.h"

namespace orl::game {

class BeQiangduo : public Node {
public:
    BeQiangduo();
    int cards() const { return cards_->numChildren(); }

private:
    Node* cards_;
};

}  // namespace orl::game
