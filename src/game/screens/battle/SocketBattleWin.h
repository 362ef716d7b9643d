#pragma once
// The playback of a battle the game server worked out: both armies face to face,
// the start clip, the server's steps one after another at a fixed pace with their
// spotlights, numbers and bars, the winner's jump and the result screen, then the
// way back to the screen that asked for the fight. One screen serves the whole
// run: built for the first battle, reset for every later one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/BattleModes.h"
#include "platform/display/Node.h"
#include "screens/battle/ArmyMotion.h"
#include "screens/battle/SpotlightHost.h"

namespace orl {
class Image;
class Timer;
}  // namespace orl

namespace orl::game {

class BattleStartMov;
class BattleTextSprite;
class BattleUnitPanel;
class MyButton;
class NameAndZhanliShow;
class ResultPanel;
class SocketBattleTeam;
class SocketRolePanel;
class Zhanlibar;

class SocketBattleWin : public Node, public SpotlightHost {
public:
    static constexpr double kPaceMs = 1500;
    static constexpr double kResultDelayMs = 1500;

    explicit SocketBattleWin(int sceneType = 0);
    ~SocketBattleWin() override;

    void resetPanel();
    void closeThis();
    void lightthis() override;
    Node& getDarkimage() override;
    // The fast-battle button's routine.
    void showFastEnd();

    // What tests, the tour and journeys look at.
    std::int64_t life(int side) const { return side == 0 ? myLife_ : enLife_; }
    int recordIndex() const { return index_; }
    int battleStat() const { return battleStat_; }
    bool playing() const { return playing_; }
    bool ended() const { return ended_; }
    bool won() const { return won_; }
    SocketRolePanel& army(int side) { return side == 0 ? *myArmy_ : *enArmy_; }
    BattleTextSprite& floatText(int side) { return side == 0 ? *myText_ : *enText_; }
    Zhanlibar& bar(int side) { return side == 0 ? *myBar_ : *enBar_; }
    NameAndZhanliShow& strip(int side) { return side == 0 ? *myName_ : *enName_; }
    BattleUnitPanel& stats(int side) { return side == 0 ? *myStats_ : *enStats_; }
    MyButton& fastButton() { return *fast_; }
    BattleStartMov& startClip() { return *startMov_; }
    ResultPanel* result() const { return result_; }
    Node& spotlightLayer() { return *spotLayer_; }
    Node& backdrop() { return *bgLayer_; }

protected:
    void onDispose() override;

private:
    struct Record {
        int side = 0;
        int skill = -1;
        int caster = -1;
        int type = -1;
        bool miss = false;
        std::int64_t damage = 0;
        std::int64_t lifeLeft = 0;
        std::int64_t drain = 0;
    };
    void buildSides();
    void buildArmies();
    void startFight();
    // Plays the next record; false when the record cannot be read.
    bool battling();
    void afterSkillFun();
    void onHit();
    void paced();
    void showEnd();
    void showResult();

    std::unique_ptr<SocketBattleTeam> myTeam_, enTeam_;
    std::int64_t myStart_ = 0, enStart_ = 0;
    std::int64_t myLife_ = 0, enLife_ = 0;
    int index_ = 0;
    Record rec_;
    bool won_ = false;
    int battleStat_ = 0;
    bool playing_ = false;
    bool ended_ = false;

    Node* bgLayer_;
    NameAndZhanliShow* enName_;
    NameAndZhanliShow* myName_;
    Zhanlibar* enBar_;
    Zhanlibar* myBar_;
    BattleUnitPanel* enStats_;
    BattleUnitPanel* myStats_;
    Node* armyLayer_;
    SocketRolePanel* enArmy_ = nullptr;
    SocketRolePanel* myArmy_ = nullptr;
    BattleTextSprite* enText_;
    BattleTextSprite* myText_;
    Image* dark_;
    Node* spotLayer_;
    MyButton* fast_;
    BattleStartMov* startMov_;
    ResultPanel* result_ = nullptr;
    ArmyMotion motion_;
    Timer* pace_;
    Timer* resultDelay_;
    Handle<Node> fading_;
};

}  // namespace orl::game
