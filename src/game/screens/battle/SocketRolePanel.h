#pragma once
// The army of one side of a server-computed battle: rows of seven from the front,
// the effect clip and sound of each skill type that hits it, and the spotlight
// on a caster of its own.

#include <functional>
#include <string>

#include "screens/battle/BattleArmy.h"

namespace orl::game {

class SocketBattleTeam;

class SocketRolePanel : public BattleArmy {
public:
    // The clip and sound of a skill type (1 to 13); empty for any other.
    struct SkillLook {
        const char* clip;
        const char* sound;
    };
    static SkillLook skillLook(int type);

    SocketRolePanel(const SocketBattleTeam& team, int place, Handle<SpotlightHost> host);

    // The skill spotlight of the acting army; without such a caster, onMissing runs at once.
    void darkScreen(int casterId, Node& layer, const std::string& skillName, const std::function<void()>& onMissing);
    // The effect clip and sound of a skill hitting this army.
    void showSkill(int type);
    // The type of the last skill shown, for tests.
    int lastSkillShown() const { return lastSkill_; }

private:
    int lastSkill_ = -1;
};

}  // namespace orl::game
