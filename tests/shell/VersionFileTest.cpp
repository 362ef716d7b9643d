/*
 * Checks the way from a version file to an update plan and on to the progress line. planUpdate()
 * compares versions with isNewer(), gathers files and sizes from the entries, and marks sizes that
 * cannot be real; totalKbOf() turns the plan into the kilobytes that progressLine() shows. The
 * tables fix the exact results at the edges, and two tests feed hostile input to the fuzzing
 * entries, where surviving the call is what counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/UpdateProgressEntry.h"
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
    // The 2.2.6 entry equals the stored version in most cases and must then be left out, or its
    // file "old" would show up. The name a stands in two entries, to show that a file listed twice
    // stays twice in the plan.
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
        // The root is called any here and root or r elsewhere: its name plays no part in the
        // reading.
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
    // The last seed gives its length, since a string built from the bare literal would end at the
    // leading zero byte.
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
    // The return value is 0 for input of whatever kind, so the real test is that the call comes
    // back at all. The entry gets a pointer and a length, as a fuzzer would hand them over.
    for (const std::string& s : seeds)
        EXPECT_EQ(orl::fuzz::versionFileInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
}

// Sizes that cannot be real stop the plan; the rest keep the old reading, where a
// text that is no number counts 0.
TEST(VersionFileTest, ASizeThatCannotBeRealIsRefused) {
    // kb is what totalKbOf() must give, and it is 0 for a refused plan too. The limit shows in the
    // pair 65536, which passes, and 65537, which does not. 1.5 MB gives 1.5 × 1024 = 1536K.
    struct Case {
        const char* size;
        bool refused;
        std::int64_t kb;
    } cases[] = {
        {"17592186044416", true, 0},  // its kilobytes times 1024 wrap to 0
        {"-1", true, 0},
        {"nan", true, 0},
        {"inf", true, 0},
        {"1e400", true, 0},
        {"65537", true, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"1.5", false, 1536},
        {"65536", false, 65536 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const auto doc = XmlDocument::parse(std::string("<r><newverson>2.2.7</newverson><verson><nowverson>2.2.7"
                                                        "</nowverson><updatesize>") +
                                                c.size + "</updatesize></verson></r>",
                                            "t");
        const UpdatePlan plan = planUpdate(*doc, "2.2.6");
        EXPECT_EQ(!plan.badSize.empty(), c.refused) << plan.badSize;
        EXPECT_EQ(totalKbOf(plan), c.kb);
    }
    // Two sizes that pass alone but not together.
    const auto doc = XmlDocument::parse(
        "<r><newverson>2.2.8</newverson><verson><nowverson>2.2.7</nowverson><updatesize>40000</updatesize></verson>"
        "<verson><nowverson>2.2.8</nowverson><updatesize>40000</updatesize></verson></r>",
        "t");
    // 40000 + 40000 = 80000 is above 65536, so the limit has to hold for the running sum and not
    // just for each entry.
    EXPECT_FALSE(planUpdate(*doc, "2.2.6").badSize.empty());
}

// Kilobytes are rounded down, but the share is taken from the bytes: 512 bytes show as 0K and
// still make 50% of 1K. A total above 67108864K is cut to that figure, so 1073741824K done gives
// 1600%. With the largest byte count, multiplying by 100 in 64 bits would wrap; the expected line
// holds the true quotient. A total of zero or below shows 0K and 0%.
TEST(VersionFileTest, TheProgressLineNeverWrapsOrDividesByZero) {
    struct Case {
        std::uint64_t bytes;
        std::int64_t kb;
        const char* line;
    } cases[] = {
        {0, 0, "更新进度(0K/0K)  0%"},
        {5000, 0, "更新进度(4K/0K)  0%"},
        {512, 1, "更新进度(0K/1K)  50%"},
        {3072, 1, "更新进度(3K/1K)  300%"},  // a short total passes 100
        {std::uint64_t{1} << 40, std::int64_t{1} << 30, "更新进度(1073741824K/67108864K)  1600%"},
        {~std::uint64_t{0}, 1, "更新进度(18014398509481983K/1K)  1801439850948198399%"},
        {100, -5, "更新进度(0K/0K)  0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(progressLine(c.bytes, c.kb), c.line) << c.bytes << " of " << c.kb << "K";
}

TEST(VersionFileTest, TheProgressFuzzingEntryTakesHostileSizes) {
    // The second seed has two sizes that pass alone and exceed the limit together by a
    // ten-thousandth of a megabyte. The others bring the wrapping size, a negative zero, and a
    // number so small that a double can hold it only with reduced precision.
    const std::vector<std::string> seeds = {
        "<r><newverson>2</newverson><verson><nowverson>2</nowverson><updatesize>17592186044416</updatesize>"
        "</verson></r>",
        "<r><newverson>2</newverson><verson><nowverson>2</nowverson><updatesize>65536</updatesize></verson>"
        "<verson><nowverson>2</nowverson><updatesize>0.0001</updatesize></verson></r>",
        "<r><newverson>2</newverson><verson><nowverson>1.5</nowverson><updatesize>-0</updatesize></verson></r>",
        "<r><newverson>2</newverson><verson><nowverson>2</nowverson><updatesize>1e-320</updatesize></verson></r>",
    };
    for (const std::string& s : seeds)
        EXPECT_EQ(orl::fuzz::updateProgressInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
}
