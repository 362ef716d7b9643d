#pragma once
// A unit of the prologue battle, from its role row and level: its two powers,
// its skill and the team bonus that a passive skill gives.

#include <cstdint>
#include <string>

namespace orl::game {

class Battlerole {
public:
    // Skill types that are team bonuses: initiative, armour, dodge, super armour.
    static constexpr int kLastPassive = 3;

    Battlerole(int roleId, int level);

    int roleId() const { return roleId_; }
    std::int64_t firstPower() const { return first_; }
    std::int64_t secondPower() const { return second_; }
    // The skill row's fields; -1 type when the row has no skill.
    int skillType() const { return skillType_; }
    int skillValue() const { return skillValue_; }
    int skillChance() const { return skillChance_; }
    const std::string& skillName() const { return skillName_; }
    bool hasActiveSkill() const { return skillType_ > kLastPassive; }
    int myAtt() const { return bonus(0); }
    int myDef() const { return bonus(1); }
    int myMiss() const { return bonus(2); }
    int myBoom() const { return bonus(3); }

private:
    int bonus(int type) const { return skillType_ == type ? skillValue_ : 0; }

    int roleId_;
    std::int64_t first_ = 0, second_ = 0;
    int skillType_ = -1, skillValue_ = 0, skillChance_ = 0;
    std::string skillName_;
};

}  // namespace orl::game
