#pragma once
// The battle modes that the playback screen plays (GameConst::battleType) and
// the codes by which it returns to the screen that started the fight
// (GameConst::beforeBattlePanel). The mode screens and the story dialog set
// them; the playback and result screens read them.

namespace orl::game {

struct BattleMode {
    static constexpr int FUBENBATTLE = 0;  // the story stage
    static constexpr int YONGQIBATTLE = 1;
    static constexpr int NONGCHANGBATTLE = 2;
    static constexpr int HEILONGBATTLE = 3;
    static constexpr int TIANTIBATTLE = 4;
    static constexpr int SHILIANTA = 5;
};

struct BattleReturn {
    static constexpr int kMain = 0;
    static constexpr int kShilian = 11;
    static constexpr int kNongchang = 2;
    static constexpr int kJingji = 6;
    static constexpr int kHeilong = 7;
    static constexpr int kTianti = 15;
};

}  // namespace orl::game
