#pragma once
// The mode hub: the entry of every side mode. The shared top bar, a strip of the
// team's six attributes (a touch explains them), nine mode buttons and four
// workshop buttons, each unlocked by the highest map reached and each opening
// its screen through the game root. It asks the server for its data (action
// 2020) on every opening; the red dots are those of the previous answer.

#include <array>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class YaoSaiTop;
class YaosaiFunctionButton;

class YaoSaiPanel : public Node, public CounterHost {
public:
    static constexpr int kModes = 9, kWorkshops = 4, kStats = 6;

    YaoSaiPanel();
    // The refresh of a kept hub; the frame builds a new one on each opening.
    void resetPanel(bool resend = false);
    void redrawCounters() override;

    // The button of a mode id, or null.
    YaosaiFunctionButton* button(int modeId) const;
    // The six value texts: initiative, armour, dodge, super armour, power, life.
    std::vector<std::string> statTexts() const;
    // The value text and the icon of a stat, in the order of statTexts().
    const TextField& statValue(int stat) const { return *values_[static_cast<std::size_t>(stat)]; }
    const Image& statIcon(int stat) const { return *icons_[static_cast<std::size_t>(stat)]; }
    Node& strip() { return *strip_; }
    YaoSaiTop& top() { return *topPanel_; }

private:
    void build();
    void answered();
    // Fills the strip from the model now, or on the first frame on which the widgets stand.
    void show();
    void fillStrip();
    void showTips();

    YaoSaiTop* topPanel_ = nullptr;
    Node* strip_ = nullptr;
    std::array<TextField*, kStats> values_{};
    std::array<Image*, kStats> icons_{};
    std::vector<YaosaiFunctionButton*> midArr_;
    std::vector<YaosaiFunctionButton*> bottomArr_;
    std::vector<int> openArr_;
    bool initOver_ = false;
    bool fillPending_ = false;
    ReplyRetry retry_;
};

}  // namespace orl::game
