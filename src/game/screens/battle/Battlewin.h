#pragma once
// The scripted prologue battle of a new player, the one fight the client works
// out itself: 31 warriors against the great demon, turn by turn on the combat
// rules of the role and skill tables, with a script that makes the side that
// strikes first miss every blow. Role creation follows it.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tools/BattleSceneType.h"
#include "platform/display/Node.h"
#include "screens/battle/ArmyMotion.h"
#include "screens/battle/SpotlightHost.h"

namespace orl {
class Image;
class Timer;
}  // namespace orl

namespace orl::game {

class BattleStartMov;
class BattleTeam;
class BattleTextSprite;
class BattleUnitPanel;
class Battlerole;
class NameAndZhanliShow;
class ResultPanel;
class Rolepanel;
class Zhanlibar;

class Battlewin : public Node, public SpotlightHost {
public:
    static constexpr double kPaceMs = 1500;
    static constexpr double kResultDelayMs = 1500;
    static constexpr int kPlayerLevel = 20;
    static constexpr int kBossLevel = 1400;
    static constexpr int kLifePerPower = 3;

    explicit Battlewin(int sceneType = BattleSceneType::kPrologue);
    ~Battlewin() override;

    Node& getDarkimage() override;
    void lightthis() override;
    void closeThis();

    // One turn's outcome, for tests: what the scene worked out before showing it.
    struct Turn {
        int number = 0;
        int side = 0;  // 0 the player acts
        const Battlerole* caster = nullptr;
        int skillType = -1;  // the fired skill's own type, -1 a normal attack
        int shownType = -1;
        bool miss = false;
        std::int64_t damage = 0;
    };
    const Turn& lastTurn() const { return turn_; }
    std::int64_t life(int side) const { return side == 0 ? myLife_ : enLife_; }
    const BattleTeam& team(int side) const { return side == 0 ? *myTeam_ : *enTeam_; }
    Rolepanel& army(int side) { return side == 0 ? *myArmy_ : *enArmy_; }
    BattleTextSprite& floatText(int side) { return side == 0 ? *myText_ : *enText_; }
    Zhanlibar& bar(int side) { return side == 0 ? *myBar_ : *enBar_; }
    bool ended() const { return ended_; }
    ResultPanel* result() const { return result_; }

    // The skill damage of the table, before the script: from the acting side's view.
    static std::int64_t skillDamage(int type, int value, std::int64_t powerA, std::int64_t lifeA, std::int64_t powerD,
                                    std::int64_t lifeD, std::int64_t armourD);

protected:
    void onDispose() override;

private:
    void startBattle();
    void nextTurn();
    void present();
    void react();
    void paced();
    void showEnd();

    std::unique_ptr<BattleTeam> myTeam_, enTeam_;
    std::int64_t myPower_ = 0, enPower_ = 0;
    std::int64_t myLife_ = 0, enLife_ = 0;
    int acting_ = 0;
    Turn turn_;
    bool ended_ = false;

    Node* backdrop_;
    Rolepanel* myArmy_;
    Rolepanel* enArmy_;
    BattleTextSprite* myText_;
    BattleTextSprite* enText_;
    NameAndZhanliShow* myName_;
    NameAndZhanliShow* enName_;
    Zhanlibar* myBar_;
    Zhanlibar* enBar_;
    BattleUnitPanel* myStats_;
    BattleUnitPanel* enStats_;
    Image* dark_;
    Node* spotLayer_;
    BattleStartMov* startMov_;
    ResultPanel* result_ = nullptr;
    ArmyMotion motion_;
    Timer* pace_;
    Timer* resultDelay_;
    Handle<Node> fading_;
};

}  // namespace orl::game
