#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

using namespace orl;

namespace {

struct TextLayoutTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(test::registerSystemFonts());
        fonts::setPixelScale(1);
    }
    TextFormat format;

    double widthOf(const std::string& s) { return TextLayout::make(text::decodeUtf8(s), format, 0).width; }

    std::vector<std::string> lines(const std::string& s, double wrapWidth) {
        const std::u32string u = text::decodeUtf8(s);
        const TextLayout L = TextLayout::make(u, format, wrapWidth);
        std::vector<std::string> out;
        for (const auto& line : L.lines) out.push_back(text::encodeUtf8(u.substr(line.begin, line.end - line.begin)));
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextLayoutTest, WrapsChineseBetweenCharactersAndLatinAtSpaces) {
    const double em = widthOf("一");
    ASSERT_GT(em, 20);  // a 24-pixel Chinese glyph is about an em wide
    struct Case {
        const char* text;
        double width;
        Lines expected;
    };
    const Case cases[] = {
        {"一二三四五六", em * 3.5, {"一二三", "四五六"}},
        {"一二三四五六", em * 3, {"一二三", "四五六"}},  // exactly full still fits
        // A comma may not start a line: the character before it goes down with it.
        {"一二三，四五", em * 3.5, {"一二", "三，四", "五"}},
        {"hello world", widthOf("hello world") - 1, {"hello ", "world"}},
        {"one two three", widthOf("one two") + 1, {"one two ", "three"}},
        // A word wider than the box breaks where it must.
        {"abcdefghij", widthOf("abcde") + 0.5, {"abcde", "fghij"}},
        {"OK确定", widthOf("OK确") + 0.5, {"OK确", "定"}},
        {"进入 game 吧", widthOf("进入 game") + 0.5, {"进入 game ", "吧"}},
        // One glyph wider than the box still shows, one to a line.
        {"一二", em / 2, {"一", "二"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.width), c.expected) << c.text;
}

TEST_F(TextLayoutTest, LineBreaksOfEveryKindEndALine) {
    EXPECT_EQ(lines("a\nb\r\nc\rd", 0), (Lines{"a\n", "b\r\n", "c\r", "d"}));
    EXPECT_EQ(lines("a\n", 0), (Lines{"a\n", ""}));
    EXPECT_EQ(lines("", 0), (Lines{""}));
    EXPECT_EQ(lines("\n\n", 0), (Lines{"\n", "\n", ""}));
    // Wrapping and hard breaks together.
    const double em = widthOf("一");
    EXPECT_EQ(lines("一二三\n四", em * 2.5), (Lines{"一二", "三\n", "四"}));

    const TextLayout L = TextLayout::make(U"a\nb\nc", format, 0);
    EXPECT_DOUBLE_EQ(L.height, 3 * L.lineHeight);
    format.leading = 6;
    EXPECT_DOUBLE_EQ(TextLayout::make(U"a\nb\nc", format, 0).height, 3 * L.lineHeight + 12);
}

TEST_F(TextLayoutTest, TabsStopEveryTwoEms) {
    const double stop = 2 * format.size;
    const TextLayout L = TextLayout::make(U"ab\tc\t\td", format, 0);
    ASSERT_EQ(L.chars.size(), 7u);
    EXPECT_DOUBLE_EQ(L.chars[3].x, stop);      // c
    EXPECT_DOUBLE_EQ(L.chars[6].x, 3 * stop);  // d, after two tabs
    const TextLayout full = TextLayout::make(text::decodeUtf8(std::string("\t") + "x"), format, 0);
    EXPECT_DOUBLE_EQ(full.chars[1].x, stop);  // a tab at a stop moves to the next one
}

TEST_F(TextLayoutTest, MeasuresIndependentlyOfPixelScaleAndGrowsWithSize) {
    const double at1 = widthOf("Orlendia 奥兰迪亚");
    fonts::setPixelScale(2.5);
    EXPECT_DOUBLE_EQ(widthOf("Orlendia 奥兰迪亚"), at1);
    fonts::setPixelScale(1);
    format.size = 15;
    const double small = widthOf("奥兰迪亚");
    format.size = 40;
    const double big = widthOf("奥兰迪亚");
    EXPECT_NEAR(big / small, 40.0 / 15.0, 0.01);
    format.bold = true;  // the body font has no bold face: emboldened, and wider
    EXPECT_GT(widthOf("奥兰迪亚"), big);
}

TEST_F(TextLayoutTest, CaretPositionsAndHitIndexAgree) {
    const std::u32string u = U"一二\nabc";
    TextLayout L = TextLayout::make(u, format, 0);
    L.align(format, 300, 200);
    EXPECT_EQ(L.caret(0).line, 0);
    EXPECT_EQ(L.caret(3).line, 1);  // 'a' starts the second line
    EXPECT_DOUBLE_EQ(L.caret(3).x, 0);
    EXPECT_EQ(L.caret(u.size()).line, 1);  // after the last character
    EXPECT_GT(L.caret(u.size()).x, L.caret(5).x);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u}) {
        const auto c = L.caret(i);
        const double y = L.lines[static_cast<std::size_t>(c.line)].top + L.lineHeight / 2;
        EXPECT_EQ(L.indexAt(c.x + 0.5, y), i) << i;
    }
    EXPECT_EQ(L.indexAt(1000, 5), 2u);   // right of the first line: before its break
    EXPECT_EQ(L.indexAt(-5, 1000), 3u);  // below everything: the last line
}
