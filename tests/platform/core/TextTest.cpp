/*
 * Checks splitting, number parsing, character counting and saturating addition through tables of
 * edge cases and single calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Text.h"

using namespace orl::text;

TEST(Text, SplitKeepsEmptyEntries) {
    struct Case {
        std::string in, sep;
        std::vector<std::string> out;
    } cases[] = {
        {"", ",", {""}},  {"a,,b", ",", {"a", "", "b"}}, {",", ",", {"", ""}}, {"a#b#", "#", {"a", "b", ""}},
        {"x", "", {"x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.in, c.sep), c.out) << c.in;
}

TEST(Text, NumbersReadZeroWhenNotNumbers) {
    struct Case {
        std::string in;
        // Parsing drops outer spaces, stops at the decimal point, and holds a value that is too
        // large at the type's maximum.
        std::int64_t out;
    } cases[] = {{"", 0}, {"abc", 0}, {" 42 ", 42}, {"-7", -7}, {"12.9", 12}, {"99999999999999999999", INT64_MAX}};
    for (const auto& c : cases) EXPECT_EQ(toInt64(c.in), c.out) << c.in;
    EXPECT_EQ(toInt("5000000000"), INT32_MAX);
    EXPECT_EQ(intAt({"1", "2"}, 5), 0);
}

TEST(Text, LengthsInCharactersAndGbBytes) {
    EXPECT_EQ(charLength("勇敢ab"), 4u);
    // Each Chinese character counts as two bytes and each ASCII letter as one: 2 * 2 + 2 = 6.
    EXPECT_EQ(gbLength("勇敢ab"), 6u);
    EXPECT_EQ(leftChars("勇敢远行团", 2), "勇敢");
    EXPECT_EQ(charLength("\xE5\x8B"), 1u);  // a cut-off character counts once
}

TEST(Text, CountersSaturate) {
    EXPECT_EQ(addSat(INT32_MAX - 1, 10), INT32_MAX);
    EXPECT_EQ(addSat(INT32_MIN + 1, -10), INT32_MIN);
}
