// The side modes' tables that hold without a server: the hub's locked notices,
// the arena's fight caps and reward lists, the valley's attempt caps, the
// tower's second gem, floor names and floor number, the countdown texts, and the
// stat lines of the attribute tips.
#include <gtest/gtest.h>

#include "foundation/tools/GameConst.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/io/Xml.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/shilianta/ShilianNumer.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "screens/modes/yaosai/ShuxingTishiDialog.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/ClockText.h"

namespace orl::game::test {

// The notice names the map that has to be passed, one below the map that unlocks the mode: mode
// 101 unlocks at map 6 and tells of map 5.
TEST(ModeTables, TheHubTellsAfterWhichMapALockedModeOpens) {
    struct Case {
        int mode;
        int map;
        const char* notice;
    } cases[] = {
        {0, 1, "在通过第0个副本后开启"},   {1, 2, "在通过第1个副本后开启"},   {2, 9, "在通过第8个副本后开启"},
        {6, 20, "在通过第19个副本后开启"}, {101, 6, "在通过第5个副本后开启"}, {104, 32, "在通过第31个副本后开启"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YaosaiFunctionButton::unlockMap(c.mode), c.map) << c.mode;
        EXPECT_EQ(YaosaiFunctionButton::lockedNotice(c.mode), c.notice) << c.mode;
    }
}

// Each level from 0 to 15 is listed because the two caps step at different levels: the arena gains
// one fight at 3, 6, 9, 12 and 14, while the valley gains two at 2, 4 and 8, and one at 6 and at
// each level from 11 on.
TEST(ModeTables, CapsGrowWithTheVipLevel) {
    struct Case {
        int vip, arena, valley;
    } cases[] = {
        {0, 10, 3},  {1, 10, 3},  {2, 10, 5},   {3, 11, 5},   {4, 11, 7},   {5, 11, 7},   {6, 12, 8},   {7, 12, 8},
        {8, 12, 10}, {9, 13, 10}, {10, 13, 10}, {11, 13, 11}, {12, 14, 12}, {13, 14, 13}, {14, 15, 14}, {15, 15, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JingjiWin::fightCap(c.vip), c.arena) << c.vip;
        EXPECT_EQ(HeilongMain::attemptCap(c.vip), c.valley) << c.vip;
    }
}

TEST(ModeTables, AnArenaFightCarriesTheRewardsOfTheWinsBeforeIt) {
    using Lists = std::pair<std::string, std::string>;
    // The two strings run in parallel: after 7 wins 1617 goes with 15, 1601 with 5 and 1627 with
    // 10. An entry added to one needs its partner at the same position in the other.
    EXPECT_EQ(JingjiWin::rewards(0), (Lists{"1617,1601", "2,5"}));
    EXPECT_EQ(JingjiWin::rewards(3), (Lists{"1617,1601", "10,5"}));
    EXPECT_EQ(JingjiWin::rewards(7), (Lists{"1617,1601,1627", "15,5,10"}));
    for (int wins : {1, 2, 4, 5, 6, 8}) EXPECT_EQ(JingjiWin::rewards(wins), (Lists{"1601", "5"})) << wins;
}

TEST(ModeTables, TheTowerShowsItsSecondGemNamesAndFloorNumber) {
    struct Gem {
        int floor;
        const char* text;
        std::uint32_t colour;
    } gems[] = {
        {5, "二级宝石", 0x00FF00},  {20, "二级宝石", 0x00FF00}, {25, "三级宝石", 0x00FFFF}, {40, "三级宝石", 0x00FFFF},
        {45, "四级宝石", 0xFF00FF}, {70, "四级宝石", 0xFF00FF}, {75, "五级宝石", 0xFFFF00}, {100, "五级宝石", 0xFFFF00},
    };
    for (const Gem& g : gems) {
        const auto [text, colour] = ShiwlianMain::secondGem(g.floor);
        EXPECT_EQ(text, g.text) << g.floor;
        EXPECT_EQ(colour, g.colour) << g.floor;
    }
    // Floors between the multiples of five have no second gem, which shows as an empty text.
    for (int floor : {1, 2, 3, 4, 6, 21, 99}) EXPECT_EQ(ShiwlianMain::secondGem(floor).first, "") << floor;

    for (int floor = 1; floor <= 100; ++floor) {
        // Characters are counted, not bytes: a Chinese character takes three bytes in UTF-8, so a
        // name of two would already exceed 5.
        const std::size_t n = text::charLength(ShiwlianMain::getBossName(floor));
        EXPECT_TRUE(n >= 1 && n <= 5) << floor;
    }
    // Floors 68 to 79 span the twelve zodiac animals and 80 to 91 the twelve star signs; checking
    // both ends of each run catches a shift by one floor.
    EXPECT_EQ(ShiwlianMain::getBossName(68), "鼠");
    EXPECT_EQ(ShiwlianMain::getBossName(79), "猪");
    EXPECT_EQ(ShiwlianMain::getBossName(80), "白羊");
    EXPECT_EQ(ShiwlianMain::getBossName(91), "双鱼");
    EXPECT_EQ(ShiwlianMain::getBossName(0), "");
    EXPECT_EQ(ShiwlianMain::getBossName(101), "");

    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    auto& number = stage.root().add<ShilianNumer>();
    // One node takes all four numbers in turn. Short ones are padded with zeros to three digits,
    // and 1234 keeps its first three digits, not its last.
    for (auto [floor, shown] : {std::pair{7, "007"}, {120, "120"}, {1234, "123"}, {8, "008"}}) {
        number.showNumer(floor);
        EXPECT_EQ(number.shown(), shown) << floor;
        EXPECT_EQ(number.numChildren(), 3) << floor;  // the digits before are gone
    }
}

TEST(ModeTables, CountdownsReadAsTheScreensWriteThem) {
    EXPECT_EQ(clockText(7200, false), "2:00:00");  // the arena: hours without a leading zero
    EXPECT_EQ(clockText(59, false), "0:00:59");
    EXPECT_EQ(clockText(3600, true), "01:00:00");  // the valley and the farm: two digits each
    EXPECT_EQ(clockText(59, true), "00:00:59");
    EXPECT_EQ(clockText(14'399, true), "03:59:59");
    // A countdown already past reads as zero instead of showing negative parts.
    EXPECT_EQ(clockText(-5, true), "00:00:00");
}

// Lines too short to hold a stat, here X and the blank one, still give an empty entry. Leaving
// them out would move the later stats onto other rows.
TEST(ModeTables, TheTipsShowStatLinesOneThreeTwoFourOfTheHelpText) {
    // Three lines skipped, then a stat line each with its first two characters dropped.
    EXPECT_EQ(ShuxingTishiDialog::statLines("a\nb\nc\n◆ 先攻\nX\n\n◆ 霸体\n◆ 多余"),
              (std::vector<std::string>{"先攻", "", "", "霸体", "多余"}));
    EXPECT_TRUE(ShuxingTishiDialog::statLines("a\nb").empty());

    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    // This has to be set before the dialog is built, as the dialog takes its rows from this text.
    GameConst::languageXml = XmlDocument::parse(
        "<alltext><text><textcode>VANTREL_KVRP_HELPCODE_9</textcode>"
        "<textlanguage>t\n1\n2\n◆ 先攻一\n◆ 闪避二\n◆ 护甲三\n◆ 霸体四\n◆ 第八</textlanguage></text></alltext>",
        "pack");
    auto& full = stage.root().add<ShuxingTishiDialog>();
    // The second and third stat lines swap places on their way to the rows, and the fifth has no
    // row to go to.
    EXPECT_EQ(full.rowTexts(), (std::vector<std::string>{"先攻一", "护甲三", "闪避二", "霸体四"}));
    // A help text that ends early leaves the rows without a line empty.
    GameConst::languageXml = XmlDocument::parse(
        "<alltext><text><textcode>VANTREL_KVRP_HELPCODE_9</textcode>"
        "<textlanguage>t\n1\n2\n◆ 先攻一</textlanguage></text></alltext>",
        "pack");
    auto& shortText = stage.root().add<ShuxingTishiDialog>();
    EXPECT_EQ(shortText.rowTexts(), (std::vector<std::string>{"先攻一", "", "", ""}));
    // The document is shared by the whole process, so it is cleared to keep later tests from
    // reading this text.
    GameConst::languageXml.reset();
}

}  // namespace orl::game::test
