#pragma once
// The planting panel: the three trees with their growth time and yield; a
// choice sends the planting and, once accepted, starts the plot growing.

#include "platform/display/Node.h"

namespace orl::game {

class guoshiPlace;

class ZhongzhiPanel : public Node {
public:
    ZhongzhiPanel(int plot, guoshiPlace& place);

    int chosen() const { return kind_; }
    static std::string yieldText(int row, std::int32_t mapExp);

private:
    void choose(int kind);
    void close();

    int plot_;
    int kind_ = 0;
};

}  // namespace orl::game
