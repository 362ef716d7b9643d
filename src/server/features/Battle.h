#pragma once
// The battle resolver: one fight between two teams of 1 to 35 units, step by
// step, from each side's power, life, four team stats and the units' skills,
// with a seeded random source so that a seed gives the same fight again. Every
// fight of every mode goes through it; the result is written as the battle
// block that the battle replies share.
//
// A fight takes about ten steps: each hit takes a share of the struck side's
// start life that grows with the striker's part of the two powers (counted
// squared), so equal teams need about five hits each and a much stronger team
// two or three; a weaker striker's skills are damped the same way. The
// last step always empties the loser; after kMaxSteps the side with the larger
// share of its life left strikes the last blow.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orl::server {
class ReplyWriter;
}

namespace orl::server::battle {

inline constexpr int kMaxUnits = 35;
inline constexpr int kMaxSteps = 24;

// The four team-wide combat values.
struct TeamStats {
    std::int32_t initiative = 0, armour = 0, dodge = 0, superArmour = 0;
};

// One unit's skill, from the skill table. Types 0 to 3 are passive bonuses
// (type 0 never shows in a fight); 4 to 13 strike.
struct Skill {
    std::int32_t tableId = -1;  // -1: the unit has none
    std::int32_t type = -1;
    std::int32_t value = 0;   // percent
    std::int32_t chance = 0;  // percent a step, for striking skills
    // The id a fight step carries: the table id + 1, 0 for none.
    std::int32_t serverId() const { return tableId < 0 ? 0 : tableId + 1; }
};

struct Unit {
    std::int32_t templateId = 0;
    Skill skill;
};

struct Side {
    std::vector<Unit> units;  // 1 to kMaxUnits; more are cut off, none plays plain attacks
    std::int64_t power = 0;
    std::int64_t life = 0;  // start life, also the life bar's full length
    TeamStats stats;
};

// One step as the wire carries it.
struct Step {
    bool byOpponent = false;    // the opponent's side acts
    std::int32_t damage = 0;    // 0 is a miss
    std::int32_t skillId = 0;   // Skill::serverId(), 0 a plain attack
    std::int32_t lifeLeft = 0;  // the struck side's life after the step
    std::int32_t drain = 0;     // life the acting side gains
    std::int32_t turn = 0;      // round, from 1
};

struct Outcome {
    std::vector<Step> steps;
    bool playerWon = false;
};

// The player's side is the attacker. Deterministic for a seed.
Outcome resolve(const Side& player, const Side& opponent, std::uint64_t seed);

// Writes the shared battle block: both sides (ids each followed by ",", power,
// maximum life, initiative, dodge, armour, super armour), the steps and the win flag.
// Without the opponent the block leaves out the opponent's side (the dragon valley
// sends its guard beforehand).
void writeBlock(ReplyWriter& out, const Side& player, const Side& opponent, const Outcome& outcome,
                bool withOpponent = true);

// The skills of the partner templates, read from the skill table and the five
// role tables (each row's `skillid` is the row of its own skill).
class SkillBook {
public:
    // Reads "skill/skill.xml" and "role/*.xml" under a table folder; missing
    // files leave the book without those rows.
    static SkillBook load(const std::filesystem::path& xmlDir);
    // From the texts of the files themselves.
    static SkillBook parse(const std::string& skillXml, const std::vector<std::string>& roleXmls);

    // The own skill of a template; none for an unknown template.
    Skill skillOf(std::int32_t templateId) const;
    // A side of these templates with their skills.
    Side side(const std::vector<std::int32_t>& templateIds, std::int64_t power, std::int64_t life,
              TeamStats stats = {}) const;
    bool empty() const { return skills_.empty(); }
    // The role tables hold this template.
    bool has(std::int32_t templateId) const { return own_.count(templateId) != 0; }

private:
    std::map<std::int32_t, Skill> skills_;      // by table id
    std::map<std::int32_t, std::int32_t> own_;  // template id → skill table id
};

}  // namespace orl::server::battle
