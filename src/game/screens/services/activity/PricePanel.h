#pragma once
// One reward tier of an event: its title picture, its goods and the claim button
// in the state the server reported. Rows are reused from one event to the next.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl::game {

class GoodsShow;
class MyButton;

class PricePanel : public Node {
public:
    static constexpr double kWidth = 690, kHeight = 150;
    static constexpr double kIconLeft = 20, kIconPitch = 100;
    static constexpr double kClaimedRise = 30;

    struct Tier {
        std::string goods, counts;
        int event = 0;
        int index = 0;
        int state = 0;
        std::string code;
    };

    PricePanel(const Tier& tier, std::function<void(int)> onClaimed);
    void update(const Tier& tier, std::function<void(int)> onClaimed);

    const Tier& tier() const { return tier_; }
    int shownIcons() const;
    GoodsShow& icon(int i) { return *icons_[static_cast<std::size_t>(i)]; }
    MyButton& button() { return *button_; }
    // The goods and counts that the last claim received.
    const std::vector<std::string>& gotIds() const { return gotIds_; }
    const std::vector<std::string>& gotCounts() const { return gotCounts_; }

private:
    void draw();
    void setState(int state);
    void claim();
    void claimed(const std::string& reward);

    Tier tier_;
    std::function<void(int)> onClaimed_;
    Node* title_ = nullptr;
    std::vector<GoodsShow*> icons_;
    MyButton* button_;
    double buttonY_ = 0;
    std::vector<std::string> gotIds_, gotCounts_;
};

}  // namespace orl::game
