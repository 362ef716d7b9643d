#pragma once
// One picture tab of the events strip; a touch that ends where it began chooses it.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class TitleBtn : public Node {
public:
    static constexpr double kTapSlop = 10;

    TitleBtn(int tab, std::function<void(int)> onChoose, bool selected);
    void setBig();
    void setSmall();
    bool selected() const;
    int tab() const { return tab_; }

private:
    int tab_;
    std::function<void(int)> onChoose_;
    Node* frame_;
    double startX_ = 0;
};

}  // namespace orl::game
