#pragma once
// The screen that ends a battle: a win that slides in its title, the gold and
// experience digits (each only when the fight paid some) and the reward tiles, or a loss that fades to its title and
// four places to grow stronger. Built or reused at the battle's end, it credits
// the rewards, plays its sound and runs the mode's post-battle hook at once; its
// show runs once it is displayed, and a touch after that closes it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl::game {

class BattleNumber;
class GoodsSprtie;
class PartnerBaidi;

class ResultPanel : public Node {
public:
    static constexpr double kWinDim = 0.8;
    static constexpr double kLoseDim = 0.4;
    static constexpr double kDimStep = 0.03;

    // Goods ids and counts, parallel lists of decimal texts.
    ResultPanel(bool won, std::function<void()> onClose, std::int64_t gold, std::int64_t exp,
                const std::vector<std::string>& goodsIds, const std::vector<std::string>& goodsNums);

    // The kept panel for the next result, with the close function it was built with.
    void resetPanel(bool won, std::int64_t gold, std::int64_t exp, const std::vector<std::string>& goodsIds,
                    const std::vector<std::string>& goodsNums);

    // Credits one reward to the player model; false for goods that are no counter.
    static bool credit(std::int32_t goodsId, std::int64_t count);

    bool won() const { return won_; }
    bool showRunning() const { return winShow_ || loseShow_; }
    const std::vector<GoodsSprtie*>& tiles() const { return tiles_; }
    Node& winTitle() { return *winTitle_; }
    Node& loseTitle() { return *loseTitle_; }
    Node& rewardLabel() { return *rewardLabel_; }
    Node& prompt() { return *prompt_; }
    Node& loseBlock() { return *loseBlock_; }
    BattleNumber& goldDigits() { return *gold_; }
    BattleNumber& expDigits() { return *exp_; }
    PartnerBaidi& dim() { return *dim_; }

private:
    void build(std::int64_t gold, std::int64_t exp, const std::vector<std::string>& ids,
               const std::vector<std::string>& nums);
    void runSequence();
    void runHook();
    void storyHook();
    void step();
    void winStep();
    void loseStep();
    void onTouch(TouchEvent& e);

    bool won_;
    std::function<void()> onClose_;
    PartnerBaidi* dim_;
    Node* winTitle_;
    Node* rewardLabel_;
    Node* loseTitle_;
    Node* prompt_;
    Node* loseBlock_;
    BattleNumber* gold_;
    BattleNumber* exp_;
    Node* tileLayer_;
    std::vector<GoodsSprtie*> tiles_;
    bool winShow_ = false;
    bool loseShow_ = false;
    bool labelStopped_ = false;
    bool goldPaid_ = false;
    bool expPaid_ = false;
};

}  // namespace orl::game
