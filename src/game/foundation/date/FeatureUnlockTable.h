#pragma once
// The highest map from which each mode of the mode hub can be entered. The mode
// hub's buttons unlock at these maps, and the unlock notice after a map boss
// announces the mode that opens at the map just reached.

#include <array>
#include <cstdint>
#include <optional>

namespace orl::game {

class FeatureUnlockTable {
public:
    // The mode ids of the hub: its modes 0 to 8 and its workshops 101 to 104.
    static constexpr int JINGJI = 0;
    static constexpr int NONGCHANG = 1;
    static constexpr int XUNBAO = 2;
    static constexpr int HEILONG = 3;
    static constexpr int SHILIANTA = 4;
    static constexpr int TIANTI = 5;
    static constexpr int ZHIZUNBANG = 6;
    static constexpr int ZUANSHENG = 7;
    static constexpr int TUJIAN = 8;
    static constexpr int QIANGHUA = 101;
    static constexpr int SHOP = 102;
    static constexpr int BAOSHI = 103;
    static constexpr int TUANDUI = 104;

    struct Entry {
        int mode;
        std::int32_t map;
    };
    // In the order of their maps; the arena is open from the first map.
    static constexpr std::array<Entry, 13> kEntries{{{JINGJI, 1},
                                                     {NONGCHANG, 2},
                                                     {QIANGHUA, 6},
                                                     {XUNBAO, 9},
                                                     {SHOP, 12},
                                                     {HEILONG, 15},
                                                     {SHILIANTA, 17},
                                                     {TIANTI, 19},
                                                     {ZHIZUNBANG, 20},
                                                     {ZUANSHENG, 24},
                                                     {BAOSHI, 25},
                                                     {TUJIAN, 28},
                                                     {TUANDUI, 32}}};

    // The map from which a mode opens, or 0 for an id that is no hub mode.
    static constexpr std::int32_t unlockMap(int mode) {
        for (const auto& e : kEntries)
            if (e.mode == mode) return e.map;
        return 0;
    }

    // The mode that a map boss announces at this highest map; none at the first
    // map, which only the arena opens before any boss falls.
    static constexpr std::optional<int> modeOpenedAt(std::int32_t highestMap) {
        if (highestMap <= 1) return std::nullopt;
        for (const auto& e : kEntries)
            if (e.map == highestMap) return e.mode;
        return std::nullopt;
    }
};

}  // namespace orl::game
