#pragma once
// The recharge dialog: seven price tiers, the player's VIP level with the bar
// toward the next level, and a toggle to the VIP privilege pages.

#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class ChongzhiPanel;
class MyButton;
class NumberShower;
class VipTequanWin;

class ChongzhiMain : public Node {
public:
    static constexpr double kBarW = 220, kBarH = 36;
    static constexpr int kFirstTier = 1, kLastTier = 7;

    ChongzhiMain();
    // Lays the dialog out; the answer to the VIP query calls it.
    void build();

    void updateExp();
    void toggle();

    bool built() const { return built_; }
    int view() const { return view_; }
    double barContentX() const;
    int tierCount() const { return static_cast<int>(tiers_.size()); }
    ChongzhiPanel& tier(int i) { return *tiers_[static_cast<std::size_t>(i)]; }
    VipTequanWin& pages() { return *pages_; }
    MyButton& toggleButton() { return *toggle_; }
    const NumberShower& levelDigits() const { return *level_; }
    bool goalShown() const;

    MyButton* closeButton() const { return close_; }
    // The node that holds the bar's filling and its mask.
    const Node* barView() const;

private:
    bool built_ = false;
    int view_ = 0;
    MyButton* toggle_ = nullptr;
    MyButton* close_ = nullptr;
    NumberShower* level_ = nullptr;
    NumberShower* exp_ = nullptr;
    NumberShower* goal_ = nullptr;
    Node* expRow_ = nullptr;
    Image* slash_ = nullptr;
    Image* bar_ = nullptr;
    Node* tierArea_ = nullptr;
    Node* vipArea_ = nullptr;
    VipTequanWin* pages_ = nullptr;
    std::vector<ChongzhiPanel*> tiers_;
};

}  // namespace orl::game
