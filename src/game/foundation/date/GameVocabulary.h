#pragma once
// The vocabularies the whole client shares for partners and goods: the partner
// tier of a template id, the four team stats, the goods ids that stand for
// counters of the player model, and the eight experience items.

#include <array>
#include <cstdint>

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

}  // namespace orl::game
