// The guild screens' own rules: the exp bar's share, the bounded drag of the
// lists, the beasts' pictures, experience and carousel places.
#include <gtest/gtest.h>

#include "foundation/tools/GameConst.h"
#include "screens/guild/ChooseRoleDialog.h"
#include "screens/guild/GonghuiPositions.h"
#include "screens/guild/GuildArt.h"
#include "screens/guild/ShenshouMain.h"

namespace orl::game::test {

TEST(GuildRules, TheExpBarStaysBetweenEmptyAndFull) {
    struct Case {
        int level;
        std::int64_t exp;
        double share;
    };
    for (const Case& c : std::vector<Case>{{0, 500, 0},
                                           {-1, 0, 0},
                                           {1, 0, 0},
                                           {2, 10000, 0.5},
                                           {4, 40000, 0.5},
                                           {3, 40000, 1},
                                           {1, 25000, 1},  // past the goal
                                           {1, -5, 0},
                                           {5, 0, 1},
                                           {9, 123, 1}})
        EXPECT_DOUBLE_EQ(guild::expFraction(c.level, c.exp), c.share) << c.level << " " << c.exp;
    EXPECT_EQ(guild::GuildMemberCap(2), 40);
    EXPECT_EQ(guild::levelExpGoal(5), 0);
}

TEST(GuildRules, ListsFollowTheFingerWithinBoundsAndShortOnesStayPut) {
    // Window 698: a list of 3 rows never moves; one of 20 rows stops 10 px inside the end.
    for (double offset : {-300.0, -1.0, 0.0, 50.0}) EXPECT_EQ(guild::boundOffset(offset, 698, 197), 0) << offset;
    EXPECT_EQ(guild::boundOffset(20, 698, 1387), 0);
    EXPECT_EQ(guild::boundOffset(-300, 698, 1387), -300);
    EXPECT_EQ(guild::boundOffset(-700, 698, 1387), 698 - 1387 - 10);
}

TEST(GuildRules, BeastsShowTheirTierNeedTheirExperienceAndStandInTheirPlace) {
    EXPECT_EQ(Shenshou::pictureOf(0, 5), "zhan1");
    EXPECT_EQ(Shenshou::pictureOf(0, 6), "zhan2");
    EXPECT_EQ(Shenshou::pictureOf(1, 15), "bt3");
    EXPECT_EQ(Shenshou::pictureOf(3, 40), "att3");  // past level 15 the last tier stays
    EXPECT_EQ(Shenshou::needExp(4), 1100);
    EXPECT_EQ(Shenshou::needExp(5), 1200);
    EXPECT_EQ(Shenshou::needExp(14), 1300);
    EXPECT_EQ(Shenshou::needExp(15), 1400);
    // Front 2 at the start: beast i in place i; the next kind stands left (3), the one before right (1).
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ShenshouMain::placeOf(k, 2), k);
    EXPECT_EQ(ShenshouMain::placeOf(1, 0), 3);
    EXPECT_EQ(ShenshouMain::placeOf(3, 0), 1);
    EXPECT_EQ(ShenshouMain::placeOf(2, 0), 0);
}

TEST(GuildRules, APartnerStandsOnItsTiersFrameAndIsNamedInItsColour) {
    struct Case {
        int templateId;
        const char* frame;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {-5, "bbg", GameColor::BAI}, {0, "bbg", GameColor::BAI},  {199, "bbg", GameColor::BAI},
        {200, "vbg", GameColor::LV}, {299, "vbg", GameColor::LV}, {300, "lbg", GameColor::LAN},
        {400, "zbg", GameColor::ZI}, {499, "zbg", GameColor::ZI}, {500, "jbg", 0xD9A300},
        {569, "jbg", 0xD9A300},      {570, "sbg", 0xD9A300},      {650, "sbg", 0xD9A300},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Bangzong::frameOf(c.templateId), c.frame) << c.templateId;
        EXPECT_EQ(ChooseRoleDialog::tierColour(c.templateId), c.colour) << c.templateId;
    }
}

}  // namespace orl::game::test
