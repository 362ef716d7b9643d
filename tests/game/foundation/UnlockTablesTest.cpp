#include <gtest/gtest.h>

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/FeatureUnlockTable.h"

using namespace orl::game;

// Only the first map of a step applies it: a player who is past it keeps the cap
// the server or an earlier step gave.
TEST(DeployCapTable, StepsApplyOnlyAtTheirFirstMap) {
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},   {2, 2},   {3, 0},  {4, 4},   {8, 7},
                                         {12, 0}, {13, 10}, {34, 23}, {55, 0}, {56, 35}, {57, 0}};
    for (const auto& [map, cap] : cases) EXPECT_EQ(DeployCapTable::stepAt(map), cap) << map;
}

// A locked slot names the first map whose cap exceeds its index.
TEST(DeployCapTable, SlotOpensAtTheFirstMapWhoseCapExceedsIt) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2},  {2, 4},   {3, 4},   {4, 8},
                                         {6, 8}, {7, 13}, {33, 52}, {34, 56}, {35, 0}};
    for (const auto& [slot, map] : cases) {
        EXPECT_EQ(DeployCapTable::mapOpening(slot), map) << slot;
        if (map != 0) {
            EXPECT_GT(DeployCapTable::capAt(map), slot) << slot;
            EXPECT_LE(DeployCapTable::capAt(map - 1), slot) << slot;
        }
    }
}

TEST(FeatureUnlockTable, ModesOpenAtTheirMapsAndTheFirstMapAnnouncesNone) {
    EXPECT_EQ(FeatureUnlockTable::unlockMap(FeatureUnlockTable::JINGJI), 1);
    EXPECT_EQ(FeatureUnlockTable::unlockMap(FeatureUnlockTable::NONGCHANG), 2);
    EXPECT_EQ(FeatureUnlockTable::unlockMap(FeatureUnlockTable::TUANDUI), 32);
    EXPECT_EQ(FeatureUnlockTable::unlockMap(203), 0);  // a guild function, not a hub mode
    EXPECT_EQ(FeatureUnlockTable::modeOpenedAt(1), std::nullopt);
    EXPECT_EQ(FeatureUnlockTable::modeOpenedAt(6), FeatureUnlockTable::QIANGHUA);
    EXPECT_EQ(FeatureUnlockTable::modeOpenedAt(7), std::nullopt);
    // Every hub mode comes back from the map it opens at.
    for (const auto& e : FeatureUnlockTable::kEntries) {
        if (e.map > 1) {
            EXPECT_EQ(FeatureUnlockTable::modeOpenedAt(e.map), e.mode) << e.mode;
        }
    }
}
