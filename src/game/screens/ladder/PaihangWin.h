#pragma once
// The ladder board: the top fifty of the last board reply in a dragged list.

#include "platform/display/Node.h"

namespace orl::game {

class PaihangWin : public Node {
public:
    PaihangWin();
    int rows() const { return list_->numChildren(); }
    Node& list() { return *list_; }

private:
    Node* list_;
};

}  // namespace orl::game
