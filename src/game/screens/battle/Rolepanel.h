#pragma once
// The army of one side of the prologue battle: the odd units in the front row,
// four kinds of effect clip with no sound, and the spotlight on a caster.

#include <string>

#include "screens/battle/BattleArmy.h"

namespace orl::game {

class BattleTeam;

class Rolepanel : public BattleArmy {
public:
    // Effect kinds: holy, the other side's life, heavy, sure.
    static const char* effectClip(int kind);

    Rolepanel(const BattleTeam& team, int side, Handle<SpotlightHost> host);

    void showSkill(int kind);
    // False when the army has no unit of that role id.
    bool darkScreen(int casterId, Node& layer, const std::string& skillName);
    int lastEffect() const { return lastEffect_; }

private:
    int lastEffect_ = -1;
};

}  // namespace orl::game
