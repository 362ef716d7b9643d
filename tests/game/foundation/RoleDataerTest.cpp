/*
 * Checks the preference rules inside one process: first-run values, the guide step, partner lists
 * by colour, recent servers and the login. Each test opens a store in its own temporary directory
 * through one helper, and the last one opens it twice to show that values come back from disk. The
 * calendar is fixed, so results that depend on the day do not change between runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"

using namespace orl::game;
namespace fs = std::filesystem;

namespace {
struct Prefs : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("orl-prefs-" + std::to_string(::getpid()));
    orl::FixedCalendar calendar{1767225600 + 14 * 86400};  // mid-January
    Prefs() { fs::create_directories(dir); }
    ~Prefs() override { fs::remove_all(dir); }
    std::unique_ptr<RoleDataer> open() {
        int calls = 0;
        auto p = RoleDataer::openDevice(
            dir, calendar, [&] { ++calls; }, true);
        // The callback must have run exactly once by the time openDevice returns.
        EXPECT_EQ(calls, 1);
        return p;
    }
};
}  // namespace

TEST_F(Prefs, FirstRunValuesAndRules) {
    auto p = open();
    EXPECT_EQ(p->getGuideStep(), 0);
    EXPECT_TRUE(p->isSoundOpen());
    EXPECT_EQ(p->getColorString(GameColor::ZI), "401");
    EXPECT_EQ(p->getLastGonggaoday(), p->today());
    EXPECT_FALSE(p->getNeedResend());
    EXPECT_EQ(p->getColorString(0x123456), "");
    p->reSetGuideStep(31);
    p->setGuideStep();
    EXPECT_EQ(p->getGuideStep(), 32);
    // The step after 32 is 34: the guide skips 33.
    p->setGuideStep();
    EXPECT_EQ(p->getGuideStep(), 34);
    // 401 is already listed and is not added twice, 569 and 570 fall on either side of a colour
    // boundary, and 650 and 99 appear in none of the lists checked below.
    for (int id : {401, 405, 569, 570, 650, 99}) p->addPartner(id);
    EXPECT_EQ(p->getColorString(GameColor::ZI), "401,405");
    EXPECT_EQ(p->getColorString(GameColor::JIN), "569");
    EXPECT_EQ(p->getColorString(GameColor::SHANJIN), "570");
    p->setSoundOpen();
    p->setSoundOpen();
    EXPECT_TRUE(p->isSoundOpen());
}

TEST_F(Prefs, RecentServersCompareWholeIds) {
    auto p = open();
    // The list holds two ids. A new one replaces the first, so "3,5" becomes "7,5", while an id
    // already listed leaves the list as it is.
    const std::pair<const char*, const char*> steps[] = {
        {"3", "3"},   {"5", "3,5"},   {"7", "7,5"}, {"9", "9,5"},
        {"5", "9,5"}, {"12", "12,5"}, {"1", "1,5"}};  // 1 is not "in" 12
    for (const auto& [id, want] : steps) {
        p->addServerid(id);
        EXPECT_EQ(p->getServerid(), want) << id;
        // The last server is recorded even when the list does not change, as with the second 5.
        EXPECT_EQ(p->getLastServerid(), id);
    }
}

TEST_F(Prefs, ValuesSurviveANewInstanceAndThePasswordIsNeverInAFile) {
    {
        auto p = open();
        p->reSetGuideStep(57);
        p->setloginid("旅人");
        p->setloginPassword("s3cret-Word");
        p->addServerid("4");
    }
    auto again = open();
    EXPECT_EQ(again->getGuideStep(), 57);
    EXPECT_EQ(again->getloginid(), "旅人");
    EXPECT_EQ(again->getloginPassword(), "s3cret-Word");
    EXPECT_EQ(again->getServerid(), "4");
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        EXPECT_EQ(all.str().find("s3cret-Word"), std::string::npos) << entry.path();
    }
}
