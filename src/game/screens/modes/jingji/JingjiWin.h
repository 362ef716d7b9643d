#pragma once
// The arena ("勇气之城"): eight opponents of a two-hour cycle, the fights left of
// the VIP level's cap, the countdown to the next cycle, a win bar with boxes at
// 1, 4 and 8 wins, and a renewal of the opponents for 50 diamonds. A tap on an
// unbeaten card fights it through the battle playback, which comes back here.

#include <array>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "screens/modes/ModeParts.h"

namespace orl {
class Image;
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class EnPanel;
class FunctionNomaTop;
class UIButton;
class MyButton;

class JingjiWin : public Node, public CounterHost {
public:
    static constexpr int kCards = 8;
    static constexpr int kRefreshCost = 50;
    static constexpr int kCycleSeconds = 7200;
    static constexpr double kBarWidth = 660;
    static constexpr double kBarPerWin = 82.5;

    // The fight cap of a VIP level.
    static int fightCap(int vip);
    // The reward lists of a fight after this many wins: goods ids and counts.
    static std::pair<std::string, std::string> rewards(int wins);

    JingjiWin();
    void resetPanel();
    void redrawCounters() override;

    // What a test or the tour reads.
    EnPanel* card(int k) const;
    const std::string& fightsText() const;
    const std::string& countdownText() const;
    bool boxOpen(int box) const;
    double barShown() const;
    // A reward box and the medal icon and count under it.
    const Node& box(int b) const;
    const Node& medalRow(int b) const;
    UIButton& back() { return *back_; }
    MyButton& refresh() { return *refresh_; }

private:
    void build();
    void drawCycle();
    void layCards();
    void tick();
    void challenge(int k);
    void fightAnswered(int k, int wins);
    void askRefresh();
    void refreshAnswered();
    void askState();

    FunctionNomaTop* top_ = nullptr;
    UIButton* back_ = nullptr;
    MyButton* refresh_ = nullptr;
    TextField* fights_ = nullptr;
    TextField* countdown_ = nullptr;
    Node* cardLayer_ = nullptr;
    Node* barMask_ = nullptr;
    Image* bar_ = nullptr;
    std::array<Image*, 3> boxes_{};
    std::array<Node*, 3> medalRows_{};
    std::array<bool, 3> open_{};
    std::vector<EnPanel*> cards_;
    Timer* jingjiTimer_ = nullptr;
    int leftTime_ = 0;
    int winTimes_ = 0;
    int leftTimes_ = 0;
    bool fighting_ = false;
    ModeParts::EnterReply enter_{*this, [this] { askState(); },
                                 [this] {
                                     drawCycle();
                                     layCards();
                                 }};
};

}  // namespace orl::game
