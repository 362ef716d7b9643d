#pragma once
// The trial tower ("试练塔"): the current floor with the two above and the one
// below on a zig-zag ladder, the player's figure on its step, what the floor
// pays, and three actions: fight the floor's guardian, climb at once to the best
// floor (from VIP 2), or start again from floor 1 for 100 diamonds.

#include <array>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "screens/modes/ModeParts.h"

namespace orl {
class Image;
class TextField;
class MovieClip;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class MyButton;
class ShilianNumer;

class ShiwlianMain : public Node, public CounterHost {
public:
    static constexpr int kResetCost = 100;
    static constexpr int kClimbFrames = 40;

    // The guardian's name of a floor, empty outside 1 to 100.
    static std::string getBossName(int floor);
    // The second gem a floor shows and its colour; empty on floors not divisible by 5.
    static std::pair<std::string, std::uint32_t> secondGem(int floor);

    ShiwlianMain();
    // The result screen's call after a won fight: the next reset redraws.
    void needReset() { needReset_ = true; }
    // The frame's refresh of a kept screen; asks the state again around midnight.
    void resetPanel();
    void redrawCounters() override;

    // What a test or the tour reads.
    const std::string& floorShown() const;
    const std::string& infoText(int line) const;
    const std::string& floorLabel(int k) const;
    bool lowerShown() const;
    bool climbing() const { return climbFrame_ >= 0; }
    MyButton& fightButton() { return *battle_; }
    MyButton& oneKeyButton() { return *oneKey_; }
    MyButton& resetButton() { return *reset_; }

private:
    void build();
    void askState();
    void upshow();
    void askReset();
    void resetAnswered();
    void askOneKey();
    void oneKeyAnswered();
    void climbStep();
    void askFight();
    void fightAnswered();

    FunctionNomaTop* top_ = nullptr;
    ShilianNumer* number_ = nullptr;
    MyButton* reset_ = nullptr;
    MyButton* battle_ = nullptr;
    MyButton* oneKey_ = nullptr;
    std::array<TextField*, 7> info_{};
    std::array<TextField*, 4> labels_{};
    std::array<Image*, 3> chests_{};
    Node* player_ = nullptr;
    int nowCell_ = 0, maxCell_ = 0, nowCellzhanli_ = 0;
    bool upshowOver_ = false;
    bool needReset_ = false;
    bool busy_ = false;
    int climbFrame_ = -1;
    double savedHeight_ = 0, savedY_ = 0;
    ModeParts::EnterReply enter_{*this, [this] { askState(); },
                                 [this] {
                                     upshow();
                                     upshowOver_ = true;
                                 }};
};

}  // namespace orl::game
