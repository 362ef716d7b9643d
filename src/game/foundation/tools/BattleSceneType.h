#pragma once
// The numbers handed to the root's LoadingBattleAssets: the prologue of a new
// player, fought on the client, or the playback of a battle that the game server
// computed. A numbering apart from the battle modes of the playback screen.

namespace orl::game {

struct BattleSceneType {
    static constexpr int kPlayback = 0;
    static constexpr int kPrologue = 4;
};

}  // namespace orl::game
