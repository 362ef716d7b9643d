/*
 * Arranges one side's units in rows from the team's ids and shows what happens to them, picking
 * clip, sound, position and mirroring from the skill type and from whether the army stands at the
 * bottom or the top. The playing itself is left to BattleArmy, and a skill or caster that cannot
 * be shown gets a fallback instead of nothing.
 */
#include "screens/battle/SocketRolePanel.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "screens/battle/SocketBattleTeam.h"

namespace orl::game {

namespace {
constexpr int kFirstType = 1;
constexpr int kLastType = 13;
// Row order is type order, since the index is the type minus kFirstType: type 5 reads index 4,
// SKILL05. The table must keep one row for each type from kFirstType to kLastType.
constexpr SocketRolePanel::SkillLook kLooks[] = {
    {"mc_skill_jifang_zong", "SKILL01"},  {"mc_skill_jifang_zong", "SKILL02"},   {"mc_skill_jifang_zong", "SKILL03"},
    {"mc_skill_jifang_zong", "SKILL04"},  {"mc_skill_jifang_sheng", "SKILL05"},  {"mc_skill_jifang_sun", "SKILL06"},
    {"mc_skill_duifang_zong", "SKILL07"}, {"mc_skill_duifang_sheng", "SKILL07"}, {"mc_skill_duifang_sun", "SKILL07"},
    {"mc_skill_ewai", "SKILL10"},         {"mc_skill_bizhong", "SKILL11"},       {"mc_skill_cuncui", "SKILL12"},
    {"mc_skill_xixue", "SKILL13"},
};
// Over the middle of the army: the twice-size copy nearer the front.
constexpr Point kBottomTwice{270, 200}, kBottomThrice{270, 100};
constexpr Point kTopTwice{270, 270}, kTopThrice{270, 370};
constexpr int kMirroredOnPlayer[] = {5, 13};
constexpr const char* kSpotlightSound = "skill";
}  // namespace

SocketRolePanel::SkillLook SocketRolePanel::skillLook(int type) {
    if (type < kFirstType || type > kLastType) return {"", ""};
    return kLooks[type - kFirstType];
}

SocketRolePanel::SocketRolePanel(const SocketBattleTeam& team, int place, Handle<SpotlightHost> host)
    : BattleArmy(place, std::move(host)) {
    name = "SocketRolePanel";
    build(team.ids(), [](int i, int) { return std::pair{i / kRowLength, i % kRowLength}; });
}

void SocketRolePanel::darkScreen(int casterId, Node& layer, const std::string& skillName,
                                 const std::function<void()>& onMissing) {
    if (auto* sound = GameConst::gameSound.get()) sound->playEffect(kSpotlightSound);
    // A false return means no spotlight started; onMissing, which may be empty, is how the caller
    // learns of it and goes on with the step.
    if (!startSpotlight(casterId, layer, skillName, {Piece::Banner, Piece::Clip, Piece::Text})) {
        if (onMissing) onMissing();
    }
}

void SocketRolePanel::showSkill(int type) {
    // Stored before the table check, so a type without a clip is recorded too.
    lastSkill_ = type;
    const SkillLook look = skillLook(type);
    // A type outside the table shows the plain hit instead: there is no clip for it.
    if (!*look.clip) {
        beHit();
        return;
    }
    bool mirrored = false;
    if (place() == BOTTOM)
        for (int t : kMirroredOnPlayer) mirrored |= t == type;
    const bool bottom = place() == BOTTOM;
    playEffect(look.clip, bottom ? kBottomTwice : kTopTwice, bottom ? kBottomThrice : kTopThrice, mirrored);
    if (auto* sound = GameConst::gameSound.get()) sound->playEffect(look.sound);
}

}  // namespace orl::game
