// The story table: three entries for each of maps 1 to 90 that the story dialog,
// the result screen and the local server read alike.
#include <set>

#include "content/ContentFiles.h"

using namespace orl::content_test;

namespace {
constexpr int kStoryMaps = 90;
constexpr std::size_t kMaxRewards = 3;
}  // namespace

TEST(Story, EachMapHasASceneAFightAndItsBossWithKnownRewards) {
    const auto goods = load("goods/allgoods.xml");
    std::set<std::string> known;
    // Goods ids are kept as text here, so a reward must match the table's spelling exactly, with
    // no space or leading zero added.
    for (pugi::xml_node row : goods->child("allgoods").children("goods")) known.insert(text(row, "goodsid"));
    const auto doc = load("juqing/juqing.xml");
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row : doc->child("juqings").children("juqing")) rows.push_back(row);
    // Three rows for each of 90 maps make 270. The map number below is worked out from the row's
    // position, so a missing or extra row would shift the maps after it.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(3 * kStoryMaps));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Rows 0, 1 and 2 belong to map 1, row 3 starts map 2, and row 269 ends map 90.
        const int map = static_cast<int>(i / 3) + 1;
        const auto ids = split(text(row, "goodsgive"), ',');
        const auto nums = split(text(row, "goodsnum"), ',');
        EXPECT_FALSE(text(row, "story").empty()) << i;
        EXPECT_LE(ids.size(), kMaxRewards) << i;
        // The loop below indexes nums with positions from ids, so unequal lengths must stop the
        // test.
        ASSERT_EQ(ids.size(), nums.size()) << i;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            EXPECT_TRUE(known.count(ids[k])) << i << " " << ids[k];
            // stoi throws on text that is no number, which also fails the test.
            EXPECT_GT(std::stoi(nums[k]), 0) << i;
        }
        const std::string foes = text(row, "battleid");
        // The first row of each three is the scene without a fight; the other two list their foes
        // with one level apiece.
        if (i % 3 == 0) {
            EXPECT_EQ(foes, "0") << i;
            EXPECT_EQ(text(row, "battlebossname"), "0") << i;
        } else {
            EXPECT_NE(foes, "0") << i;
            EXPECT_EQ(split(foes, ',').size(), split(text(row, "battlelv"), ',').size()) << i;
        }
        // The boss is the one the map file names.
        if (i % 3 == 2) {
            const auto file = load("map/map" + std::to_string(map) + ".xml");
            // Only the first foe is compared, so the boss must lead the list.
            EXPECT_EQ(split(foes, ',')[0], text(file->child("map"), "bossid")) << map;
            EXPECT_EQ(text(row, "battlebossname"), text(file->child("map"), "bossname")) << map;
        }
    }
}
