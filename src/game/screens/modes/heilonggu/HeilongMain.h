#pragma once
// The dragon valley ("黑龙谷"): one guard with its power and stats, the attempts
// left of the VIP level's cap, the time until the next attempt comes back, a
// fight through the battle playback and a re-roll of the guard for diamonds.

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "screens/modes/ModeParts.h"

namespace orl {
class TextField;
class Timer;
class MovieClip;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class MyButton;

class HeilongMain : public Node, public CounterHost {
public:
    static constexpr int kPeriodSeconds = 3600;
    static constexpr const char* kGuardName = "黑龙谷守卫";

    // The attempt cap of a VIP level.
    static int attemptCap(int vip);

    HeilongMain();
    // The result screen's call after a valley fight: the next reset asks the state again.
    void needResend() { enter_.retry().askAtNextReset(); }
    void resetPanel();
    void redrawCounters() override;

    const std::string& attemptsText() const;
    std::uint32_t attemptsColour() const;
    const std::string& timeText() const;
    const std::string& guardPowerText() const;
    MyButton& fight() { return *fight_; }
    MyButton& reroll() { return *reroll_; }

private:
    void build();
    void askState();
    void drawState();
    void tick();
    void challenge();
    void fightAnswered();
    void askReroll();
    void rerollAnswered(int cost);

    FunctionNomaTop* top_ = nullptr;
    TextField* guardPower_ = nullptr;
    TextField* myPower_ = nullptr;
    TextField* attempts_ = nullptr;
    TextField* time_ = nullptr;
    TextField* stats_[5] = {};
    Node* figureSpot_ = nullptr;
    MyButton* fight_ = nullptr;
    MyButton* reroll_ = nullptr;
    Timer* timer_ = nullptr;
    int leftNum_ = 0;
    int totalNum_ = 0;
    int leftTime_ = 0;
    int freshGold_ = 0;
    bool fighting_ = false;
    ModeParts::EnterReply enter_{*this, [this] { askState(); }, [this] { drawState(); }};
};

}  // namespace orl::game
