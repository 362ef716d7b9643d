/*
 * Exercises the static helpers and slots of GameConst, from number formatting to the panel slot.
 * The state is shared by the whole process, so what a test leaves there the next one sees, and the
 * map-name test clears its slot before and after use.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

using namespace orl::game;

TEST(GameConstTest, NumberStringShortForms) {
    // The unit is picked before rounding: 1234 becomes 1.23K, while 999999 is still below a
    // million and so reads 1000.00K, not 1.00M.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},
        {-5, "-5"},
        {0, "0"},
        {1000, "1.00K"},
        {1234, "1.23K"},
        {999999, "1000.00K"},
        {1000000, "1.00M"},
        {4500000, "4.50M"},
        {999999999, "1000.00M"},
        // From a thousand million on gold still shows, in millions.
        {1000000000, "1000.00M"},
        {2147483647, "2147.48M"},
    };
    for (const auto& [num, want] : cases) EXPECT_EQ(GameConst::getNumberString(num), want) << num;
}

TEST(GameConstTest, DemoRoleAndChannelCodes) {
    EXPECT_EQ(GameConst::demoRole(401), 401);
    EXPECT_TRUE(GameConst::isChannelCode("0003"));
    EXPECT_TRUE(GameConst::isChannelCode("0013"));
    EXPECT_FALSE(GameConst::isChannelCode("0014"));
    // Codes are compared as text with their leading zeros, so 3 is not taken for 0003.
    EXPECT_FALSE(GameConst::isChannelCode("3"));
}

TEST(GameConstTest, MapNamesComeFromTheTable) {
    GameConst::mapNamesXml.reset();
    EXPECT_TRUE(GameConst::mapNameArr().empty());
    GameConst::mapNamesXml = orl::XmlDocument::parse("<mapnames><name>甲地</name><name>乙地</name></mapnames>", "t");
    EXPECT_EQ(GameConst::mapNameArr(), (std::vector<std::string>{"甲地", "乙地"}));
    GameConst::mapNamesXml = orl::XmlDocument::load(ORL_CONTENT_DIR "/xml/map/mapnames.xml");
    const auto names = GameConst::mapNameArr();
    // The names are already copied, and clearing the slot before the fatal check leaves it empty
    // even if that check fails.
    GameConst::mapNamesXml.reset();
    ASSERT_EQ(names.size(), 140u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& n : names) {
        EXPECT_GE(orl::text::charLength(n), 2u);
        EXPECT_LE(orl::text::charLength(n), 8u);
    }
}

TEST(GameConstTest, CredentialAndGatewayComeFromSettings) {
    FoundationSettings s;
    s.gatewayHost = "10.0.0.7";
    s.gatewayPort = 7000;
    s.defaultUid = "123456789";
    GameConst::configure(s);
    EXPECT_EQ(GameConst::UID, "123456789");
    EXPECT_EQ(GameConst::serverAdd, "10.0.0.7");
    // The port is a number in the settings but is kept as text here.
    EXPECT_EQ(GameConst::serverip, "7000");
    // Both values are overwritten, as a change of server would do, so that restoreGateway() has
    // something to undo.
    GameConst::serverAdd = "game.example";
    GameConst::serverip = "9000";
    GameConst::restoreGateway();
    EXPECT_EQ(GameConst::serverAdd, "10.0.0.7");
    EXPECT_EQ(GameConst::serverip, "7000");
}

namespace {
struct Screen : orl::Owner, MainPanelHost {
    int talks = 0;
    void setDanmuArr(const std::vector<std::string>&, const std::vector<int>&, const std::vector<int>&) override {}
    void addTalk() override { ++talks; }
    void resetPanel() override {}
    void needReset() override {}
    void resetTitle() override {}
    void updateGoldAndZuanshi() override {}
    void qiandaoOver() override {}
    void showGonggao() override {}
};
}  // namespace

TEST(GameConstTest, SlotsReadEmptyOnceTheirObjectIsGone) {
    {
        // The inner scope ends the screen's life while the slot still refers to it; the slot does
        // not own the screen and must read as empty afterwards.
        Screen screen;
        GameConst::mainPanel.set(screen);
        ASSERT_NE(GameConst::mainPanel.host(), nullptr);
        GameConst::mainPanel.host()->addTalk();
        EXPECT_EQ(screen.talks, 1);
    }
    EXPECT_EQ(GameConst::mainPanel.host(), nullptr);
    EXPECT_FALSE(GameConst::mainPanel);
}
