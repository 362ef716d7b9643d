#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/VersionFileEntry.h"
#include "platform/io/Xml.h"
#include "shell/VersionFile.h"

using namespace orl;
using namespace orl::shell;

TEST(VersionFileTest, VersionsCompareByTheirValue) {
    struct Case {
        const char *a, *b;
        bool newer;
    } cases[] = {
        {"2.10.0", "2.9.0", true}, {"1.0.100", "1.1.0", false}, {"1.1.0", "1.0.100", false},
        {"2.2.6", "2.2.6", false}, {"2.2.7", "2.2.6", true},    {"3", "2.99.99", true},
        {"x.1.0", "0.0.99", true}, {"2.2.6.9", "2.2.6", false}, {"", "0.0.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isNewer(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

TEST(VersionFileTest, TheWalkTakesNewerEntriesAndStopsAtTheTarget) {
    const auto entry = [](const char* v, const char* size, std::initializer_list<const char*> files) {
        std::string s = std::string("<verson><nowverson>") + v + "</nowverson><updatesize>" + size + "</updatesize>";
        for (const char* f : files) s += std::string("<changename>") + f + "</changename>";
        return s + "</verson>";
    };
    const std::string entries = entry("2.2.6", "5", {"old"}) + entry("2.2.7", "1.5", {"a", "b"}) +
                                entry("2.3.0", "x", {"c", "a"}) + entry("2.3.1", "2", {"d"});
    struct Case {
        const char* target;
        const char* stored;
        bool newer;
        std::vector<std::string> files;
        double mb;
    } cases[] = {
        {"2.3.0", "2.2.6", true, {"a", "b", "c", "a"}, 1.5},  // a non-number size counts 0
        {"2.2.6", "2.2.6", false, {}, 0},
        {"2.2.6", "2.3.0", false, {}, 0},
        {"2.3.1", "2.2.7", true, {"c", "a", "d"}, 2},
        {"2.2.9", "2.2.6", true, {"a", "b", "c", "a", "d"}, 3.5},  // no entry spells it: all newer ones
        {"2.3.0.0", "2.2.6", true, {"a", "b", "c", "a", "d"}, 3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " from " + c.stored);
        const auto doc =
            XmlDocument::parse(std::string("<any><newverson>") + c.target + "</newverson>" + entries + "</any>", "t");
        const UpdatePlan plan = planUpdate(*doc, c.stored);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.newer, c.newer);
        EXPECT_EQ(plan.files, c.files);
        EXPECT_DOUBLE_EQ(plan.totalMb, c.mb);
    }
}

// The fuzzing entry on seeds that reach its corners: hostile paths, a cut-short
// document, numbers that are not numbers, a walk that never meets its target.
TEST(VersionFileTest, TheFuzzingEntryTakesHostileFiles) {
    const std::vector<std::string> seeds = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one document over three lines
        "<root><newverson>1.0.1</newverson><verson><nowverson>1.0.1</nowverson>"
        "<changename>../../etc/passwd</changename><changename>/abs</changename>"
        "<changename>a/./b</changename><changename>ok/file.xml</changename></verson></root>",
        "<root><newverson>99999999999999999999.x</newverson><verson><nowverson>1e9</nowverson>"
        "<updatesize>nan</updatesize><changename></changename></verson></root>",
        "<root><newverson>2.0.0</newverson><verson><nowverson>1.5.0</nowverson></verson>",
        "<root><verson/><verson><changename>.update/x</changename></verson></root>",
        std::string("\0\xff<", 3),
    };
    for (const std::string& s : seeds)
        EXPECT_EQ(orl::fuzz::versionFileInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
}
