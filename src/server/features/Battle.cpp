/*
 * Plays out a fight between two teams and writes it for the client. SkillBook reads the skill and
 * role tables and builds a Side from template ids, power, life and stats; resolve lets two Sides
 * strike in turn and records each blow as a Step; writeBlock puts the Sides and the Outcome on the
 * wire. The random draws come from one seeded generator in a fixed order, so the same Sides and
 * seed give the same fight. Adding, dropping or moving a draw changes the fights that follow from
 * a given seed.
 */
#include "server/features/Battle.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

#include "server/core/Wire.h"

namespace orl::server::battle {

namespace {

// A hit takes this share of the struck side's start life, times the striker's part
// of the two powers: equal teams need five hits each.
constexpr double kHitShare = 0.4;
// How many units of the acting side may try their skill in one step.
constexpr int kSkillTries = 3;
// Passive skills (armour, dodge, super armour) flare now and then as a plain blow.
constexpr int kPassiveShowChance = 8;
// Armour 100 leaves 0.7 of a blow; from 167 points on the floor of one half holds.
constexpr double kArmourPerPoint = 0.003;
constexpr double kMinArmourFactor = 0.5;
constexpr double kSuperArmourPerPoint = 0.0015;
// 50 points give 12.5 percent, and the cap of 30 is reached at 120 points.
constexpr double kDodgeChancePerPoint = 0.25;  // percent
constexpr double kMaxDodgeChance = 30;         // percent
constexpr const char* kPlayerSideId = "RoleA";
constexpr const char* kOpponentSideId = "RoleD";

// The numbers are matched against the type column of the skill table, and chanceOf tests them as
// ranges, so their order matters. Type 2 has no name here but falls in the passive range.
enum SkillType {
    kInitiative = 0,
    kArmour = 1,
    kSuperArmour = 3,
    kOwnTotal = 4,
    kOwnLeft = 5,
    kOwnLost = 6,
    kOtherTotal = 7,
    kOtherLeft = 8,
    kOtherLost = 9,
    kHeavy = 10,
    kSure = 11,
    kHoly = 12,
    kDrain = 13,
};

// splitmix64: the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 … n-1
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// Clamps instead of wrapping, so a huge power or life stays huge on the client and does not turn
// negative.
std::int32_t toWire(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// At least 1, so that each side enters the first step alive and the life ratios in resolve never
// divide by zero.
std::int64_t startLife(const Side& s) {
    return std::max<std::int64_t>(1, s.life);
}

// One side's running state in a fight. It refers to the caller's Side, which must outlive it;
// start stays fixed while life moves, and a drain can lift life above start.
struct Fighter {
    const Side& side;
    std::int64_t start;
    std::int64_t life;
    bool opponent;
    int unitCount() const { return std::min<int>(static_cast<int>(side.units.size()), kMaxUnits); }
};

int chanceOf(const Skill& s) {
    if (s.type >= kOwnTotal && s.type <= kDrain) return s.chance;
    if (s.type >= kArmour && s.type <= kSuperArmour) return kPassiveShowChance;
    return 0;
}

// The skill that fires this step, or none: three tries, each by a unit picked at
// random, so that a team of one fires as often as a team of many; its power
// already counts its partners.
const Skill* chooseSkill(const Fighter& a, Random& rng) {
    const int n = a.unitCount();
    for (int k = 0; n > 0 && k < kSkillTries; ++k) {
        const Skill& s = a.side.units[static_cast<std::size_t>(rng.below(n))].skill;
        const int chance = chanceOf(s);
        // Rolled even for a unit whose chance is 0, so a try costs the same draws whatever skill
        // it meets. A lone unit with chance 20 fires in about 49 percent of steps, 1 - 0.8^3.
        const int roll = rng.below(100);
        if (chance > 0 && roll < chance) return &s;
    }
    return nullptr;
}

Step strike(Fighter& a, Fighter& d, int index, Random& rng) {
    Step step;
    step.byOpponent = a.opponent;
    // Steps count the blows of both sides, so steps 0 and 1 are turn 1 and steps 2 and 3 are turn
    // 2.
    step.turn = index / 2 + 1;
    // The striker's part of the two powers, each counted squared, so that the
    // stronger team's edge shows in the fight and not only in the life bars.
    const double ap = static_cast<double>(std::max<std::int64_t>(0, a.side.power));
    const double dp = static_cast<double>(std::max<std::int64_t>(0, d.side.power));
    const double powers = ap * ap + dp * dp;
    // Equal powers give 0.4 / 2 = 0.2 of the start life per blow. At 100 against 50 the stronger
    // takes 0.32 and the weaker 0.08. Two powers of zero count as equal.
    const double share = powers > 0 ? kHitShare * ap * ap / powers : kHitShare / 2;
    double dmg = std::max(1.0, static_cast<double>(d.start) * share);

    const Skill* skill = chooseSkill(a, rng);
    const int type = skill ? skill->type : -1;
    const double v = skill ? skill->value / 100.0 : 0;
    // A weaker striker's skill reaches only as far as its power does, counted
    // squared as above: a weak team must not fell a strong one by its skills alone.
    const double reach = dp > 0 ? std::min(1.0, ap * ap / (dp * dp)) : 1.0;
    // Skills that feed on the striker's own life add their full value; those measured by the
    // struck side or multiplying the blow are cut by reach. At power 50 against 100 reach is 0.25,
    // so a kOtherTotal of 40 adds 10 percent of the start life, not 40. Passive skills and kDrain
    // leave the blow as it is.
    switch (type) {
        case kOwnTotal:
            dmg += v * static_cast<double>(a.start);
            break;
        case kOwnLeft:
            dmg += v * static_cast<double>(a.life);
            break;
        case kOwnLost:
            dmg += v * static_cast<double>(a.start - a.life);
            break;
        case kOtherTotal:
            dmg += reach * v * static_cast<double>(d.start);
            break;
        case kOtherLeft:
            dmg += reach * v * static_cast<double>(d.life);
            break;
        case kOtherLost:
            dmg += reach * v * static_cast<double>(d.start - d.life);
            break;
        case kHeavy:
        case kSure:
        case kHoly:
            dmg *= 1 + reach * v;
            break;
        default:
            break;
    }
    if (type != kHoly) dmg *= std::max(kMinArmourFactor, 1 - d.side.stats.armour * kArmourPerPoint);
    dmg *= 1 + std::max(0, a.side.stats.superArmour) * kSuperArmourPerPoint;

    bool miss = false;
    if (type != kSure && type != kHoly) {
        const double chance = std::min(kMaxDodgeChance, std::max(0, d.side.stats.dodge) * kDodgeChancePerPoint);
        // The percentage is compared in hundredths, so 12.5 percent becomes 1250 of 10000. Skills
        // that cannot miss skip this draw altogether.
        miss = rng.below(10000) < static_cast<int>(chance * 100);
    }
    // A hit takes at least 1, so only a miss shows 0. The cap of 2e9 keeps the rounding in range
    // and the result within 32 bits.
    const std::int64_t damage = miss ? 0 : std::max<std::int64_t>(1, std::llround(std::min(dmg, 2e9)));
    d.life = std::max<std::int64_t>(0, d.life - damage);
    if (type == kDrain && damage > 0) {
        // Counted from the full blow, even where the struck side had less life left.
        const std::int64_t drain = std::llround(static_cast<double>(damage) * v);
        a.life += drain;
        step.drain = toWire(drain);
    }
    step.damage = toWire(damage);
    step.skillId = skill ? skill->serverId() : 0;
    step.lifeLeft = toWire(d.life);
    return step;
}

// Cut at the same kMaxUnits as the fight, so the client sees just the units that could act. Each
// id is followed by a comma, the last one too.
std::string idsText(const Side& s) {
    std::string out;
    const std::size_t n = std::min<std::size_t>(s.units.size(), kMaxUnits);
    for (std::size_t i = 0; i < n; ++i) out += std::to_string(s.units[i].templateId) + ",";
    return out;
}

// The field order is the wire format; dodge goes before armour here.
void writeSide(ReplyWriter& out, const Side& s) {
    out.text(idsText(s))
        .i32(toWire(s.power))
        .i32(toWire(startLife(s)))
        .i32(s.stats.initiative)
        .i32(s.stats.dodge)
        .i32(s.stats.armour)
        .i32(s.stats.superArmour);
}

}  // namespace

Outcome resolve(const Side& player, const Side& opponent, std::uint64_t seed) {
    Random rng(seed);
    Fighter p{player, startLife(player), startLife(player), false};
    Fighter o{opponent, startLife(opponent), startLife(opponent), true};
    // The higher initiative strikes first; the player on a tie.
    Fighter& first = player.stats.initiative >= opponent.stats.initiative ? p : o;
    Fighter& second = &first == &p ? o : p;

    Outcome out;
    for (int i = 0; i < kMaxSteps && p.life > 0 && o.life > 0; ++i) {
        Fighter& a = i % 2 == 0 ? first : second;
        Fighter& d = i % 2 == 0 ? second : first;
        out.steps.push_back(strike(a, d, i, rng));
    }
    if (p.life > 0 && o.life > 0) {
        // Time is up: the side with more of its life left strikes the last blow.
        const bool playerAhead = static_cast<double>(p.life) / static_cast<double>(p.start) >=
                                 static_cast<double>(o.life) / static_cast<double>(o.start);
        Fighter& a = playerAhead ? p : o;
        Fighter& d = playerAhead ? o : p;
        Step last;
        last.byOpponent = a.opponent;
        last.turn = kMaxSteps / 2 + 1;
        // The blow takes all the life that is left, so a fight cut off by the step limit also ends
        // with one side at 0 and the winner can be read from the opponent's life alone.
        last.damage = toWire(d.life);
        d.life = 0;
        out.steps.push_back(last);
    }
    out.playerWon = o.life <= 0;
    return out;
}

// Without withOpponent the opponent's fields are left out entirely, not sent empty, so the reader
// must know which form it gets.
void writeBlock(ReplyWriter& out, const Side& player, const Side& opponent, const Outcome& outcome, bool withOpponent) {
    writeSide(out, player);
    if (withOpponent) writeSide(out, opponent);
    out.i32(static_cast<std::int32_t>(outcome.steps.size()));
    for (const Step& s : outcome.steps) {
        out.begin()
            .text(s.byOpponent ? kOpponentSideId : kPlayerSideId)
            .i32(s.damage)
            .i32(s.skillId)
            .i32(s.lifeLeft)
            .i32(s.drain)
            .i32(s.turn)
            .end();
    }
    out.u8(outcome.playerWon ? 1 : 0);
}

// Takes the texts themselves, while load fetches them from disk. A text that does not parse adds
// nothing and the others still count; where an id occurs twice, the later row wins.
SkillBook SkillBook::parse(const std::string& skillXml, const std::vector<std::string>& roleXmls) {
    SkillBook book;
    pugi::xml_document doc;
    if (doc.load_buffer(skillXml.data(), skillXml.size())) {
        for (pugi::xml_node row : doc.child("skills").children("skill")) {
            Skill s;
            s.tableId = row.child("id").text().as_int(-1);
            // A row without a type gets -1, for which chanceOf gives 0, so such a skill never
            // fires.
            s.type = row.child("type").text().as_int(-1);
            s.value = row.child("value").text().as_int(0);
            s.chance = row.child("gailv").text().as_int(0);
            if (s.tableId >= 0) book.skills_[s.tableId] = s;
        }
    }
    for (const std::string& text : roleXmls) {
        pugi::xml_document roles;
        if (!roles.load_buffer(text.data(), text.size())) continue;
        for (pugi::xml_node row : roles.child("roles").children("role")) {
            const int id = row.child("roleid").text().as_int(0);
            // A missing skill id becomes -1, which the skill map never holds, so skillOf falls
            // back to an empty Skill for that role.
            if (id > 0) book.own_[id] = row.child("skillid").text().as_int(-1);
        }
    }
    return book;
}

SkillBook SkillBook::load(const std::filesystem::path& xmlDir) {
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    std::vector<std::string> roles;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(xmlDir / "role", ec))
        if (e.path().extension() == ".xml") files.push_back(e.path());
    // Directory order is not specified, and later files override earlier ones in parse; sorting
    // makes the result the same on every machine.
    std::sort(files.begin(), files.end());
    roles.reserve(files.size());
    for (const auto& f : files) roles.push_back(read(f));
    return parse(read(xmlDir / "skill" / "skill.xml"), roles);
}

// Goes from template to skill id to skill; a gap at either step yields a default Skill and no
// error.
Skill SkillBook::skillOf(std::int32_t templateId) const {
    auto own = own_.find(templateId);
    if (own == own_.end()) return {};
    auto s = skills_.find(own->second);
    return s == skills_.end() ? Skill{} : s->second;
}

// Keeps every id given, known or not, in the caller's order; the limit of kMaxUnits is applied
// later, in the fight and on the wire.
Side SkillBook::side(const std::vector<std::int32_t>& templateIds, std::int64_t power, std::int64_t life,
                     TeamStats stats) const {
    Side s;
    s.power = power;
    s.life = life;
    s.stats = stats;
    for (std::int32_t id : templateIds) s.units.push_back({id, skillOf(id)});
    return s;
}

}  // namespace orl::server::battle
