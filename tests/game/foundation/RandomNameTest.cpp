/*
 * Checks that a random name joins one word from each of three lists in a fixed order, whatever
 * order the table has them in. Small inline lists make the full set of results known, so draws can
 * be counted against it, and the shipped table is then checked for list sizes and name length. The
 * tests hand their lists over through the global name slot, which the fixture empties.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/RandomName.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/io/Xml.h"

using namespace orl::game;

namespace {
struct Names : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    ~Names() override { GameConst::randomNameXml.reset(); }
    void useLists(const char* xml) { GameConst::randomNameXml = orl::XmlDocument::parse(xml, "names"); }
};

// The second list comes first in the table, so joining words in file order would give a name that
// is not expected.
constexpr const char* kSmall = R"(<randomnames>
  <list name="second"><word>乙</word><word>丙</word><word>丁</word></list>
  <list name="first"><word>甲</word><word>甲</word><word>戊</word></list>
  <list name="third"><word>队</word></list>
</randomnames>)";
}  // namespace

TEST_F(Names, EachNameIsOneWordOfEachListInListOrderAndEveryEntryIsDrawn) {
    useLists(kSmall);
    ASSERT_EQ(RandomName::words(RandomName::kFirst).size(), 3u);
    std::map<std::string, int> seen;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) ++seen[RandomName::getName()];
    // Two different first words, three second words and one third word make 2 * 3 * 1 = 6 names.
    std::map<std::string, int> want = {{"甲乙队", 0}, {"甲丙队", 0}, {"甲丁队", 0},
                                       {"戊乙队", 0}, {"戊丙队", 0}, {"戊丁队", 0}};
    for (const auto& [name, n] : seen) EXPECT_TRUE(want.count(name)) << name;
    int first = 0, last = 0;
    for (const auto& [name, n] : seen) (orl::text::startsWith(name, "甲") ? first : last) += n;
    // "甲" is in the first list twice, so it is drawn about twice as often as "戊".
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 2.0 / 3, 0.05);
    EXPECT_NEAR(static_cast<double>(last) / kDraws, 1.0 / 3, 0.05);
    // Indexing a name that was not drawn inserts a zero, so it fails the check instead of being
    // passed over.
    for (const auto& [name, n] : want) EXPECT_GT(seen[name], 0) << name;
}

TEST_F(Names, NoTableOrAMissingListGivesNoName) {
    EXPECT_EQ(RandomName::getName(), "");
    // The second list is missing here, and the result is empty, not a name of two words.
    useLists(
        R"(<randomnames><list name="first"><word>甲</word></list><list name="third"><word>队</word></list></randomnames>)");
    EXPECT_EQ(RandomName::getName(), "");
    useLists(kSmall);
    EXPECT_NE(RandomName::getName(), "");
}

TEST_F(Names, TheShippedListsMakeNamesWithinTheCreationLimit) {
    GameConst::randomNameXml = orl::XmlDocument::load(ORL_CONTENT_DIR "/xml/name/randomname.xml");
    ASSERT_TRUE(GameConst::randomNameXml);
    EXPECT_EQ(RandomName::words(RandomName::kFirst).size(), 85u);
    EXPECT_EQ(RandomName::words(RandomName::kSecond).size(), 95u);
    EXPECT_EQ(RandomName::words(RandomName::kThird).size(), 53u);
    for (int i = 0; i < 500; ++i) {
        const std::string name = RandomName::getName();
        const auto chars = orl::text::charLength(name);
        EXPECT_TRUE(chars == 5 || chars == 6) << name;
        // A Chinese character takes two bytes in GB encoding, so six of them reach the limit of 12
        // exactly.
        EXPECT_LE(orl::text::gbLength(name), 12u) << name;
    }
}
