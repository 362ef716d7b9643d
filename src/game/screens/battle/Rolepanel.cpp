/*
 * Lays out a BattleTeam's ids as rows of units through BattleArmy's build and plays skill clips
 * for them, with the clip's place and mirroring chosen by side.
 */
#include "screens/battle/Rolepanel.h"

#include "screens/battle/BattleTeam.h"

namespace orl::game {

namespace {
constexpr const char* kClips[] = {"mc_skill_cuncui", "mc_skill_duifang_zong", "mc_skill_ewai", "mc_skill_bizhong"};
constexpr int kKinds = 4;
constexpr int kFirstMirroredKind = 2;
constexpr Point kBottomTwice{270, 200}, kBottomThrice{270, 100};
constexpr Point kTopTwice{270, 270}, kTopThrice{270, 370};
}  // namespace

const char* Rolepanel::effectClip(int kind) {
    return kind >= 0 && kind < kKinds ? kClips[kind] : "";
}

Rolepanel::Rolepanel(const BattleTeam& team, int side, Handle<SpotlightHost> host) : BattleArmy(side, std::move(host)) {
    name = "Rolepanel";
    // The bottom army puts the incomplete row in front, the full rows behind it.
    const bool bottom = side == BOTTOM;
    // Returns the row and the place in it. With rows of five, seven units at the bottom would put
    // 0 and 1 in row 0 and 2 to 6 in row 1; a count that divides evenly leaves row 0 empty.
    build(team.ids(), [bottom](int i, int n) {
        const int odd = n % kRowLength;
        if (!bottom) return std::pair{i / kRowLength, i % kRowLength};
        if (i < odd) return std::pair{0, i};
        return std::pair{(i - odd) / kRowLength + 1, (i - odd) % kRowLength};
    });
}

void Rolepanel::showSkill(int kind) {
    lastEffect_ = kind;
    // An unknown kind gives an empty name and plays nothing, yet lastEffect_ has already recorded
    // it.
    const char* clip = effectClip(kind);
    if (!*clip) return;
    const bool bottom = place() == BOTTOM;
    playEffect(clip, bottom ? kBottomTwice : kTopTwice, bottom ? kBottomThrice : kTopThrice,
               bottom && kind >= kFirstMirroredKind);
}

bool Rolepanel::darkScreen(int casterId, Node& layer, const std::string& skillName) {
    return startSpotlight(casterId, layer, skillName, {Piece::Banner, Piece::Text, Piece::Clip});
}

}  // namespace orl::game
