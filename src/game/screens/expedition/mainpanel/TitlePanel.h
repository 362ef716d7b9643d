#pragma once
// The strip across the top of the main screen: the team's name and VIP level, its
// gold and diamonds, and the current map's gold per minute and experience. It
// hands the map's gold rate to the player model's income tick, and makes the gold
// pulse when a flying coin arrives. It takes no touches.

#include "platform/display/TextField.h"

namespace orl {
class Image;
class Timer;
}  // namespace orl

namespace orl::game {

class NumberShower;

class TitlePanel : public Node {
public:
    static constexpr double kUpdateMs = 1000;
    static constexpr int kPulseColour = 0xFFFF00;
    static constexpr double kPulseSize = 30;
    static constexpr int kPulseFrames = 7;
    static constexpr double kTextSize = 24;

    TitlePanel();
    void initAssets();

    void resetPanel();
    void updateGoldAndZuanshi();
    void getGoldShow();

    const TextField& goldText() const { return *gold_; }
    const TextField& diamondText() const { return *diamonds_; }
    const TextField& goldRateLine() const { return *goldRate_; }
    const TextField& expLine() const { return *expRate_; }
    const TextField& nameText() const { return *name_; }
    int vipShown() const { return vipShown_; }
    bool pulsing() const { return pulsing_; }

    // The two income lines from the current summary.
    static std::string goldRateText(std::int64_t goldPerSecond);
    static std::string expRateText(std::int64_t expValue);

private:
    void tick();
    void pulseFrame();
    void writeIncome();

    TextField* name_;
    TextField* gold_;
    TextField* diamonds_;
    TextField* goldRate_;
    TextField* expRate_;
    Image* coin_;
    Image* diamond_;
    NumberShower* vip_;
    int vipShown_ = 0;
    bool pulsing_ = false;
    int pulseFrame_ = 0;
    Timer* update_;
};

}  // namespace orl::game
