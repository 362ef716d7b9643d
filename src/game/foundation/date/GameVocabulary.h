#pragma once
// The vocabularies the whole client shares: the partner tier of a template id,
// the four team stats, the goods ids that stand for counters of the player
// model, the eight experience items, the kinds of a tavern draw, the colour
// classes of chat lines, and the codes of the ranking boards and the
// team-equipment items.

#include <array>
#include <cstdint>
#include <string_view>

namespace orl::game {

struct PartnerTier {
    static constexpr int kWhite = 1, kGreen = 2, kBlue = 3, kPurple = 4, kGold = 5;
    static constexpr int kFirstFlashGold = 570;
    // 1 white to 5 gold (flash gold included); anything else names no tier.
    static constexpr int of(std::int32_t templateId) { return templateId / 100; }
    static constexpr bool valid(std::int32_t templateId) { return of(templateId) >= kWhite && of(templateId) <= kGold; }
    static constexpr bool isFlashGold(std::int32_t templateId) {
        return of(templateId) == kGold && templateId >= kFirstFlashGold;
    }
    // The ladder the tier art and name colours follow: below 200 white, below 300
    // green, below 400 blue, below 500 purple, gold from 500 (flash gold included).
    static constexpr int rung(std::int32_t templateId) {
        const int t = of(templateId);
        return t < kWhite ? kWhite : t > kGold ? kGold : t;
    }
    // The same ladder with everything from the first flash-gold id on as a sixth rung.
    static constexpr int kFlashGoldRung = 6;
    static constexpr int rungWithFlash(std::int32_t templateId) {
        return templateId >= kFirstFlashGold ? kFlashGoldRung : rung(templateId);
    }
};

// The order the replies send the team stats in.
enum class TeamStats { XGZ = 0, HJZ = 1, SBZ = 2, BTZ = 3 };

struct CurrencyGoods {
    static constexpr int kHeroStones = 1601;
    static constexpr int kSoulRings = 1602;
    static constexpr int kDiamonds = 1605;
    static constexpr int kGold = 1606;
    static constexpr int kGem1 = 1608;
    static constexpr int kGem5 = 1612;
    static constexpr int kMedals = 1617;
    static constexpr int kWood = 1618;
    static constexpr int kFlashStones = 1627;
    static constexpr int kShovels = 1628;
};

struct ExpItemIds {
    static constexpr int kFirst = 1210;
    static constexpr int kCount = 8;
    static constexpr std::array<int, kCount> all() { return {1210, 1211, 1212, 1213, 1214, 1215, 1216, 1217}; }
};

// The kind of a tavern draw, from its coin argument first (1 gold, 10 medals),
// then its gold argument (1 or 10 diamond draws); 0 for any other pair.
struct RecruitKind {
    static constexpr int kGold = 1, kMedals = 2, kDiamondOne = 3, kDiamondTen = 4;
    static constexpr int of(int coin, int gold) {
        if (coin == 1) return kGold;
        if (coin == 10) return kMedals;
        if (gold == 1) return kDiamondOne;
        if (gold == 10) return kDiamondTen;
        return 0;
    }
};

// The colour class of a chat line by its sender's VIP level: 1 for VIP 0, then
// 2 below 4 (negative levels included), 3 below 7, 4 below 10, 5 from 10 on.
struct DanmuColourClass {
    static constexpr int of(std::int32_t vip) {
        if (vip == 0) return 1;
        if (vip < 4) return 2;
        if (vip < 7) return 3;
        if (vip < 10) return 4;
        return 5;
    }
};

// The value of "ranking" that names a board of the ranking screens.
struct RankingBoardCode {
    static constexpr std::string_view kPower = "ZL", kStages = "MP", kArena = "JJ", kLadder = "TT", kTower = "XL",
                                      kValley = "HL", kGuild = "GH";
};

// The team-equipment item that an action 2031 request describes.
struct TeamGearOption {
    static constexpr std::string_view kPower = "ZL", kInitiative = "XG", kArmour = "HJ", kDodge = "SB",
                                      kSuperArmour = "BT";
};

}  // namespace orl::game
