#pragma once
// One side of the prologue battle: its units, its name, and the power and four
// team stats that the units add up to.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/battle/Battlerole.h"

namespace orl::game {

class BattleTeam {
public:
    static constexpr int PLAYER = 0;
    static constexpr int ENEMY = 1;

    // Role ids and their levels, each joined by ",".
    BattleTeam(const std::string& roleIds, const std::string& levels, int owner);

    int getTotalRole() const { return static_cast<int>(units_.size()); }
    int getId(int index) const { return units_.at(static_cast<std::size_t>(index)).roleId(); }
    int getBasic(int index) const { return getId(index); }
    std::vector<int> ids() const;
    void setBoosName(std::string teamName) { name_ = std::move(teamName); }
    const std::string& getTeanName() const { return name_; }

    // The smaller of the two power sums; the stats after the player's dodge
    // has moved into its initiative.
    std::int64_t getTotalZhanli() const { return power_; }
    std::int64_t getTeamAtt() const { return att_; }
    std::int64_t getTeamDef() const { return def_; }
    std::int64_t getTeamMiss() const { return miss_; }
    std::int64_t getTeamBoom() const { return boom_; }

    // The first unit, in list order, whose active skill fires on its draw; none
    // when no skill fires. draw gives a uniform number in [0, 1).
    struct Fired {
        const Battlerole* unit;
    };
    template <class Draw>
    std::optional<Fired> isusingSkill(Draw&& draw) const {
        for (const Battlerole& u : units_) {
            if (!u.hasActiveSkill()) continue;
            const int r = static_cast<int>(draw() * 100);
            if (r < u.skillChance()) return Fired{&u};
        }
        return std::nullopt;
    }

    const std::vector<Battlerole>& units() const { return units_; }

private:
    int owner_;
    std::string name_;
    std::vector<Battlerole> units_;
    std::int64_t power_ = 0, att_ = 0, def_ = 0, miss_ = 0, boom_ = 0;
};

}  // namespace orl::game
