#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/RecordingRenderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TestFonts.h"
#include "platform/display/TextInput.h"

using namespace orl;

namespace {

constexpr Point kInputAt{100, 300};

struct TextInputTest : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    test::RecordingRenderer renderer;
    std::vector<TextInputState> told;

    void SetUp() override {
        ASSERT_TRUE(test::registerSystemFonts());
        fonts::setPixelScale(1);
        stage.setTextInputSink([this](const TextInputState& s) { told.push_back(s); });
    }

    TextInput& make(double w = 300, double h = 40, bool multiline = false) {
        auto& input = stage.root().add<TextInput>(w, h, TextFormat{}, multiline);
        input.moveTo(kInputAt.x, kInputAt.y);
        return input;
    }
    void tap(Point p) {
        stage.touch(TouchEvent::Phase::Began, 1, p);
        stage.touch(TouchEvent::Phase::Ended, 1, p);
    }
    bool type(const std::string& s) { return stage.key({KeyEvent::Kind::Text, KeyEvent::None, s}); }
    bool press(KeyEvent::Code c) { return stage.key({KeyEvent::Kind::Key, c, {}}); }
    bool compose(const std::string& s, int cursor) {
        return stage.key({KeyEvent::Kind::Composition, KeyEvent::None, s, cursor});
    }
    // Solid quads two pixels high: the composition's underline.
    std::vector<Rect> underlines() {
        stage.render(renderer);
        std::vector<Rect> out;
        for (const auto& d : renderer.draws)
            for (const Quad& q : d.quads) {
                const Rect r{q.corner[0].x, q.corner[0].y, q.corner[3].x - q.corner[0].x,
                             q.corner[3].y - q.corner[0].y};
                if (!d.texture && std::abs(r.h - 2) < 1e-9) out.push_back(r);
            }
        return out;
    }
};

}  // namespace

TEST_F(TextInputTest, TypesAndEditsByCharacterNotByByte) {
    auto& input = make();
    int changes = 0;
    input.listen(input.changed(), [&] { ++changes; });
    EXPECT_FALSE(type("ignored"));  // nothing has the focus yet
    tap({kInputAt.x + 10, kInputAt.y + 10});
    ASSERT_TRUE(input.focused());

    EXPECT_TRUE(type("ab中文"));
    EXPECT_EQ(input.text(), "ab中文");
    press(KeyEvent::Left);
    press(KeyEvent::Left);
    press(KeyEvent::Backspace);
    EXPECT_EQ(input.text(), "a中文");
    EXPECT_EQ(input.caret(), 1u);
    press(KeyEvent::Delete);
    EXPECT_EQ(input.text(), "a文");
    press(KeyEvent::Home);
    type("x");
    press(KeyEvent::End);
    press(KeyEvent::Backspace);  // one Chinese character, all three bytes of it
    EXPECT_EQ(input.text(), "xa");
    press(KeyEvent::Right);  // at the end already
    press(KeyEvent::Delete);
    EXPECT_EQ(input.text(), "xa");
    press(KeyEvent::Home);
    press(KeyEvent::Backspace);  // at the start already
    EXPECT_EQ(input.text(), "xa");
    EXPECT_EQ(changes, 5);

    // Escape is not the input's: the host takes it as "back".
    EXPECT_FALSE(press(KeyEvent::Back));

    int entered = 0;
    input.listen(input.entered(), [&] { ++entered; });
    press(KeyEvent::Enter);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(input.focused());
    EXPECT_EQ(input.text(), "xa");
}

TEST_F(TextInputTest, CompositionIsShownUnderlinedAtTheCaretUntilCommitted) {
    auto& input = make();
    input.focus();
    type("你");
    press(KeyEvent::Home);
    type("说");  // caret after 说, before 你
    const double caretBefore = input.inputArea().x;

    compose("hao", 2);
    EXPECT_EQ(input.text(), "说你");
    EXPECT_EQ(input.composition(), "hao");
    EXPECT_EQ(input.field().text(), "说hao你");
    // The input method's window follows the caret inside the composition.
    EXPECT_GT(input.inputArea().x, caretBefore);
    EXPECT_TRUE(stage.textInputState().active);
    auto marks = underlines();
    ASSERT_EQ(marks.size(), 1u);
    const Rect h = input.field().charRect(1), o = input.field().charRect(3);
    EXPECT_NEAR(marks[0].x, kInputAt.x + h.x, 1e-6);
    EXPECT_NEAR(marks[0].right(), kInputAt.x + o.right(), 1e-6);

    // The input method edits its own text: keys don't reach the committed text.
    press(KeyEvent::Backspace);
    EXPECT_EQ(input.text(), "说你");

    type("好");  // committed
    EXPECT_EQ(input.text(), "说好你");
    EXPECT_EQ(input.composition(), "");
    EXPECT_TRUE(underlines().empty());
    compose("x", 1);
    compose("", 0);  // cancelled
    EXPECT_EQ(input.field().text(), "说好你");
}

TEST_F(TextInputTest, FilterAndMaximumLengthLimitWhatCanBeTyped) {
    struct Case {
        const char* allowed;  // null: no filter
        std::size_t maxChars, maxBytes;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"0-9", 0, 0, "a1b2 3", "123"},
        {"a-z\\-", 0, 0, "ab-C_d", "ab-d"},
        {"一二三", 0, 0, "一四二五三", "一二三"},
        {nullptr, 4, 0, "一二三四五", "一二三四"},
        {nullptr, 0, 5, "ab一二", "ab一"},  // 二 would make six GB2312 bytes
        {nullptr, 0, 0, "one\nline\ttoo", "onelinetoo"},
        // The font has no glyph for an emoji: it would be typed unseen.
        {nullptr, 0, 0, "勇\U0001F600者", "勇者"},
    };
    const int problemsBefore = log::problemCount();
    for (const Case& c : cases) {
        auto& input = make();
        if (c.allowed) input.setAllowed(c.allowed);
        input.setMaxChars(c.maxChars);
        input.setMaxBytes(c.maxBytes);
        input.focus();
        type(c.typed);
        EXPECT_EQ(input.text(), c.expected) << c.typed;
        input.disPose();
    }
    EXPECT_EQ(log::problemCount(), problemsBefore);  // what a player types is no content problem

    // A screen's own filter is never asked about what the font cannot draw.
    std::u32string asked;
    auto& picky = make();
    picky.setFilter([&asked](char32_t ch) {
        asked += ch;
        return true;
    });
    picky.focus();
    type("a\U0001F600");
    EXPECT_EQ(asked, U"a");
    picky.disPose();

    auto& input = make();
    input.setFilter([](char32_t ch) { return ch != U'x'; });
    input.setMaxBytes(5);
    input.focus();
    type("ab一xc");
    EXPECT_EQ(input.text(), "ab一c");
    type("d");
    EXPECT_EQ(input.text(), "ab一c");  // full
    press(KeyEvent::Backspace);
    press(KeyEvent::Backspace);
    type("de");
    EXPECT_EQ(input.text(), "abde");
}

TEST_F(TextInputTest, PasswordsAreMaskedAsTheyAreTyped) {
    auto& input = make();
    input.setPassword(true);
    input.focus();
    type("秘密pw");
    compose("mi", 2);
    EXPECT_EQ(input.text(), "秘密pw");
    EXPECT_EQ(input.field().text(), "******");
    type("米");
    EXPECT_EQ(input.field().text(), "*****");
    input.setPassword(false);
    EXPECT_EQ(input.field().text(), "秘密pw米");
}

TEST_F(TextInputTest, FocusFollowsTouchesAndTheHostIsTold) {
    auto& first = make();
    auto& second = stage.root().add<TextInput>(300, 40);
    second.moveTo(100, 500);

    tap({110, 310});
    EXPECT_TRUE(first.focused());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.back().active);
    EXPECT_GE(told.back().area.x, 100);
    EXPECT_GE(told.back().area.y, 300);
    EXPECT_LE(told.back().area.bottom(), 340);

    tap({110, 510});
    EXPECT_FALSE(first.focused());
    EXPECT_TRUE(second.focused());
    EXPECT_GE(told.back().area.y, 500);

    // Typing moves the caret, and the host learns where it went.
    const double x = told.back().area.x;
    type("移动");
    EXPECT_GT(told.back().area.x, x);

    tap({600, 1000});  // elsewhere
    EXPECT_FALSE(second.focused());
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(told.back().active);
    EXPECT_FALSE(stage.textInputState().active);

    // A touch places the caret where it lands.
    first.setText("一二三四");
    tap({100 + first.field().charRect(2).x + 2, 310});
    EXPECT_EQ(first.caret(), 2u);
}

TEST_F(TextInputTest, CaretBlinksWhileFocusedAndItsTimerEndsWithTheNode) {
    auto& input = make();
    EXPECT_FALSE(input.caretShown());
    input.focus();
    EXPECT_TRUE(input.caretShown());
    loop.runFor(TextInput::kBlinkMs + 20);
    EXPECT_FALSE(input.caretShown());
    type("a");  // an edit shows the caret again at once
    EXPECT_TRUE(input.caretShown());
    loop.runFor(TextInput::kBlinkMs + 20);
    EXPECT_FALSE(input.caretShown());
    loop.runFor(TextInput::kBlinkMs);
    EXPECT_TRUE(input.caretShown());
    input.blur();
    EXPECT_FALSE(input.caretShown());
    loop.runFor(3 * TextInput::kBlinkMs);
    EXPECT_FALSE(input.caretShown());

    // Released while focused: the focus goes, the host hears, and the timer stops
    // before the memory does (running on would touch freed memory).
    input.focus();
    input.disPose();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(told.back().active);
    loop.step();  // the memory goes
    loop.runFor(5 * TextInput::kBlinkMs);
    EXPECT_FALSE(type("x"));
}

TEST_F(TextInputTest, SeveralLinesTakeEnterAndKeepTheCaretInView) {
    auto& input = make(200, 60, true);
    input.focus();
    type("第一行");
    press(KeyEvent::Enter);
    type("second");
    EXPECT_TRUE(input.focused());
    EXPECT_EQ(input.text(), "第一行\nsecond");
    EXPECT_EQ(input.field().numLines(), 2);
    type("\r\n3\r4");  // pasted line breaks of every kind
    EXPECT_EQ(input.text(), "第一行\nsecond\n3\n4");
    EXPECT_EQ(input.field().numLines(), 4);
    for (int i = 0; i < 4; ++i) press(KeyEvent::Backspace);

    press(KeyEvent::Up);
    EXPECT_LE(input.caret(), 3u);
    press(KeyEvent::Home);
    EXPECT_EQ(input.caret(), 0u);
    press(KeyEvent::End);
    EXPECT_EQ(input.caret(), 3u);  // before the line break
    press(KeyEvent::Down);
    EXPECT_GT(input.caret(), 4u);

    // More lines than the box holds: the caret stays inside it, and so does the ink.
    press(KeyEvent::End);
    for (int i = 0; i < 6; ++i) {
        press(KeyEvent::Enter);
        type("更多的文字");
    }
    const Rect box = input.boundsIn(nullptr);
    const Rect caret = input.inputArea();
    EXPECT_GE(caret.y, box.y);
    EXPECT_LE(caret.bottom(), box.bottom() + 1e-6);
    stage.render(renderer);
    const Rect ink = renderer.inkBounds(16);
    EXPECT_GE(ink.y, box.y);
    EXPECT_LE(ink.bottom(), box.bottom());
}

TEST_F(TextInputTest, OneLineScrollsSidewaysToTheCaret) {
    auto& input = make(120, 40);
    input.focus();
    type("这一行文字比输入框长得多");
    const Rect box = input.boundsIn(nullptr);
    EXPECT_LE(input.inputArea().right(), box.right() + 1e-6);
    EXPECT_GE(input.inputArea().x, box.x);
    stage.render(renderer);
    const Rect ink = renderer.inkBounds(16);
    EXPECT_GE(ink.x, box.x);
    EXPECT_LE(ink.right(), box.right());
    press(KeyEvent::Home);
    EXPECT_NEAR(input.inputArea().x, box.x, 1e-6);
}
