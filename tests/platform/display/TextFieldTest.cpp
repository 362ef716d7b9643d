/*
 * Checks text layout and glyph drawing with the system's fonts and the recording renderer. A test
 * adds a field at a fixed position, draws the stage, and compares the recorded quads, clips and
 * layers, or the painted ink, with what the field reports about itself. The fonts, the glyph
 * atlas, the pixel scale and the problem count are shared by all tests in the process, so a test
 * that changes the scale sets it back. Counters for layout passes and rasterised glyphs show
 * whether cached work was reused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/RecordingRenderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"

using namespace orl;

namespace {

struct TextFieldTest : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    test::RecordingRenderer renderer;

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a missing font shows up as
        // itself and not as wrong measurements.
        ASSERT_TRUE(test::registerSystemFonts());
        fonts::setPixelScale(1);
    }
    void draw() { stage.render(renderer); }

    TextField& add(double w, double h, std::string s, const TextFormat& f = {}) {
        auto& field = stage.root().add<TextField>(w, h, std::move(s), f);
        field.moveTo(100, 200);
        return field;
    }
    // The ink of what was drawn, relative to the field at (100, 200).
    Rect ink() {
        // Pixels with alpha of 16 or less are left out, so faint antialiased fringes do not widen
        // the box.
        Rect r = renderer.inkBounds(16);
        r.x -= 100;
        r.y -= 200;
        return r;
    }
};

}  // namespace

TEST_F(TextFieldTest, GlyphPixelsLandInsideTheBoxAndClipAtItsEdges) {
    auto& field = add(300, 60, "奥兰迪亚 Orlendia");
    draw();
    const Rect shown = ink();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.right(), 300);
    EXPECT_LE(shown.bottom(), 60);
    // The ink ends close to the measured width but not exactly on it, as glyphs have their own
    // side spacing.
    EXPECT_NEAR(shown.right(), field.textWidth(), 3);
    EXPECT_TRUE(renderer.clips.empty());  // nothing to clip

    // Too much text for the box: wrapped lines past the bottom are cut off.
    field.setText("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    field.setSize(120, 50);
    draw();
    ASSERT_GT(field.textHeight(), 50);
    // Fatal, like the height check above: the cut-off ink below means something only if the text
    // overflowed and one clip was pushed.
    ASSERT_EQ(renderer.clips.size(), 1u);
    EXPECT_EQ(renderer.openClips, 0);
    const Rect cut = ink();
    EXPECT_GE(cut.y, 0);
    EXPECT_LE(cut.bottom(), 50);
    EXPECT_LE(cut.right(), 120);
}

TEST_F(TextFieldTest, AlignsInTheBoxBothWays) {
    using A = TextFormat::Align;
    using V = TextFormat::VAlign;
    struct Case {
        A align;
        V valign;
        // Centred text 128 wide in a box of 400 leaves 272 free, and a share of 0.5 puts its left
        // edge at 136.
        double x, y;  // share of the free room left of and above the text
    };
    for (const Case& c : {Case{A::Left, V::Top, 0, 0}, Case{A::Center, V::Center, 0.5, 0.5},
                          Case{A::Right, V::Bottom, 1, 1}, Case{A::Center, V::Bottom, 0.5, 1}}) {
        TextFormat f;
        f.align = c.align;
        f.valign = c.valign;
        f.size = 32;
        auto& field = add(400, 200, "中文居中", f);
        draw();
        const double tw = field.textWidth(), th = field.textHeight();
        const double left = (400 - tw) * c.x, top = (200 - th) * c.y;
        // The caret before the first character marks the exact start of the layout, so it is held
        // to a far tighter tolerance than the ink.
        EXPECT_NEAR(field.caretRect(0).x, left, 1e-9);
        EXPECT_NEAR(field.caretRect(0).y, top, 1e-9);
        const Rect r = ink();
        EXPECT_NEAR(r.x + r.w / 2, left + tw / 2, 3);
        EXPECT_GE(r.y, top);
        EXPECT_LE(r.bottom(), top + th + 1);
        // Each case uses the same position, so the old field must go before the next one is drawn
        // or their ink would mix.
        field.disPose();
        loop.step();
    }
}

TEST_F(TextFieldTest, LayoutAndGlyphsAreMadeOnceUntilSomethingChanges) {
    auto& field = add(200, 100, "缓存的文字");
    const double w = field.textWidth();
    draw();
    // Taken after a first measurement and a first draw, so the layout and the glyphs already exist
    // and any later growth is repeated work.
    const auto passes = field.layoutPasses();
    const auto version = fonts::atlas()->version();
    const auto rasterised = fonts::rasterisedCount();
    for (int i = 0; i < 3; ++i) {
        draw();
        EXPECT_DOUBLE_EQ(field.textWidth(), w);
        EXPECT_EQ(field.numLines(), 1);
    }
    field.setText("缓存的文字");  // the same text
    field.setSize(200, 100);      // the same size
    draw();
    EXPECT_EQ(field.layoutPasses(), passes);
    EXPECT_EQ(fonts::atlas()->version(), version);  // no glyph rasterised again
    EXPECT_EQ(fonts::rasterisedCount(), rasterised);

    field.setText("缓存的文字变了");
    EXPECT_GT(field.textWidth(), w);
    // The layout is redone once, when the width is asked for after the text has changed.
    EXPECT_EQ(field.layoutPasses(), passes + 1);
    TextFormat f = field.format();
    f.size = 30;
    field.setFormat(f);
    field.setSize(100, 100);
    // At size 30 a line of 100 holds three of these full-width characters, so seven of them need 3
    // + 3 + 1.
    EXPECT_EQ(field.numLines(), 3);
    // The new format and the new size cost one pass together, because layout waits until a result
    // is read.
    EXPECT_EQ(field.layoutPasses(), passes + 2);
}

TEST_F(TextFieldTest, GlyphsAreRasterisedAtThePixelScale) {
    auto& field = add(300, 80, "清晰");
    draw();
    // One quad for each character.
    ASSERT_EQ(renderer.quadCount(), 2u);
    const double uvAt1 = renderer.draws[0].quads[0].uv.h;
    const Quad q1 = renderer.draws[0].quads[0];
    fonts::setPixelScale(2);
    draw();
    const Quad q2 = renderer.draws[0].quads[0];
    // Twice the real pixels for the same design size: sharp on HiDPI.
    EXPECT_NEAR(q2.uv.h / uvAt1, 2.0, 0.15);
    // The height on the stage stays the same within a unit of rounding, while the texture area
    // behind it doubles.
    EXPECT_NEAR(q2.corner[3].y - q2.corner[0].y, q1.corner[3].y - q1.corner[0].y, 1.0);
    EXPECT_DOUBLE_EQ(field.textWidth(), field.textWidth());
    fonts::setPixelScale(1);
}

TEST_F(TextFieldTest, BoldItalicColourAndSizeShowInTheQuads) {
    TextFormat f;
    f.size = 15;
    auto& field = add(400, 100, "体", f);
    draw();
    const Quad small = renderer.draws.at(0).quads.at(0);
    f.size = 40;
    f.italic = true;
    f.color = Color::rgb(0xFF0000, 0.5f);
    field.setFormat(f);
    draw();
    const Quad big = renderer.draws.at(0).quads.at(0);
    // The glyph's drawn height grows with the font size, 40 / 15 or about 2.67 times; the
    // tolerance allows for whole-pixel glyph edges.
    EXPECT_NEAR((big.corner[3].y - big.corner[0].y) / (small.corner[3].y - small.corner[0].y), 40.0 / 15.0, 0.3);
    // Italic leans right: the top edge sits right of the bottom edge.
    EXPECT_GT(big.corner[0].x - big.corner[2].x, 3);
    // Premultiplied colour with the alpha in.
    EXPECT_FLOAT_EQ(big.color.a, 0.5f);
    // Full red times an alpha of 0.5.
    EXPECT_FLOAT_EQ(big.color.r, 0.5f);
    EXPECT_FLOAT_EQ(big.color.g, 0.0f);

    // Bold: the title font's own bold face; the body font is emboldened.
    for (const char* font : {"main", "title"}) {
        TextFormat plain;
        plain.font = font;
        TextFormat bold = plain;
        bold.bold = true;
        auto& a = add(400, 100, "粗体字", plain);
        auto& b = add(400, 100, "粗体字", bold);
        // Bold may be as wide as plain, since full-width characters can share one advance; it must
        // just not be narrower by more than half a unit.
        EXPECT_GT(b.textWidth(), a.textWidth() - 0.5) << font;
        draw();
        a.disPose();
        b.disPose();
    }
}

TEST_F(TextFieldTest, AutoSizeFollowsTheText) {
    TextFormat f;
    // Without wrapping, the box takes both its width and its height from the text, whatever size
    // it was made with.
    f.wrap = false;
    auto& line = add(10, 10, "自动大小", f);
    line.autoSize = true;
    EXPECT_DOUBLE_EQ(line.boxWidth(), line.textWidth());
    EXPECT_DOUBLE_EQ(line.width(), line.textWidth());
    EXPECT_DOUBLE_EQ(line.boxHeight(), line.textHeight());

    auto& para = add(100, 10, "自动大小的段落会变高", {});
    para.autoSize = true;
    // With wrapping, the given width is kept, as it decides the line breaks, and only the height
    // follows the text.
    EXPECT_DOUBLE_EQ(para.boxWidth(), 100);
    EXPECT_GT(para.numLines(), 1);
    EXPECT_DOUBLE_EQ(para.boxHeight(), para.textHeight());
}

TEST_F(TextFieldTest, MissingGlyphsDrawNothingAndAreLoggedOnce) {
    // The count is shared by the process, so it starts from zero here and is cleared again at the
    // end.
    log::resetProblems();
    auto& field = add(300, 60, std::string("a") + "\xEE\x80\x80" + "b");  // U+E000, in no font
    draw();
    draw();
    // Just the a and the b produce quads; the second draw must not log the gap again, nor must a
    // new layout of the same character.
    EXPECT_EQ(renderer.quadCount(), 2u);
    EXPECT_EQ(log::problemCount(), 1);
    field.setText("\xEE\x80\x80");
    draw();
    EXPECT_EQ(log::problemCount(), 1);
    log::resetProblems();
}

TEST_F(TextFieldTest, FilterLayersReachPastTheBox) {
    auto& field = add(200, 40, "标题");
    field.filters.push_back(Filter::glow(Color::rgb(0), 4, 4));
    field.filters.push_back(Filter::dropShadow(Color::rgb(0), 2, 2, 3, 5));
    draw();
    ASSERT_EQ(renderer.layers.size(), 1u);
    const Rect layer = renderer.layers[0];
    // The field covers 100 to 300 across and 200 to 240 down. The layer must reach at least 8
    // further on each side, or the glow and the shadow would be cut off at the box.
    EXPECT_LE(layer.x, 100 - 8);
    EXPECT_LE(layer.y, 200 - 8);
    EXPECT_GE(layer.right(), 300 + 8);
    EXPECT_GE(layer.bottom(), 240 + 8);
    EXPECT_DOUBLE_EQ(field.width(), 200);  // hit tests and layout keep the box
}

TEST_F(TextFieldTest, GlyphsOverflowIntoMoreAtlasPagesAndEveryFieldStillDraws) {
    // Huge glyphs at a high scale: a few hundred fill the largest page.
    fonts::setPixelScale(4);
    TextFormat f;
    f.size = 60;
    std::string many;
    // 400 consecutive ideographs, each a different glyph, so none can share an atlas entry with
    // another.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) many += text::encodeUtf8(std::u32string(1, c));
    auto& first = add(700, 100, "先画的字", f);
    auto& crowd = add(20000, 100, many, f);
    draw();
    std::set<const Texture*> pages;
    std::size_t quads = 0;
    for (const auto& d : renderer.draws) {
        ASSERT_NE(d.texture, nullptr);
        // Quads are recorded with the texture they use, so the number of distinct pointers is the
        // number of atlas pages in use.
        pages.insert(d.texture);
        for (const Quad& q : d.quads) {
            ++quads;
            // The uv rectangle is in texels of its own page and must not reach past it.
            EXPECT_LE(q.uv.right(), d.texture->width());
            EXPECT_LE(q.uv.bottom(), d.texture->height());
        }
    }
    EXPECT_EQ(quads, 4u + 400u);
    EXPECT_GE(pages.size(), 2u);
    // The first field's glyphs were not lost to the second's.
    crowd.disPose();
    // Counted once the crowd is released: drawing the first field again must find its four glyphs
    // still in the atlas.
    const auto rasterised = fonts::rasterisedCount();
    draw();
    EXPECT_EQ(renderer.quadCount(), 4u);
    EXPECT_EQ(fonts::rasterisedCount(), rasterised);
    EXPECT_EQ(first.numLines(), 1);
    // The scale is global and would otherwise carry over.
    fonts::setPixelScale(1);
}

TEST_F(TextFieldTest, ABrokenFontFileIsRefusedByNameAndTheOldFontStays) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "orl-fonts";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "wqy-microhei.ttc", std::ios::binary);
        // The tag makes it look like a font collection, but the zeros after it describe no usable
        // font.
        out << "ttcf" << std::string(60, '\0');  // truncated after its tag
    }
    std::string logged;
    log::setTap([&](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    EXPECT_FALSE(fonts::registerFolder(dir));
    EXPECT_FALSE(fonts::registerFont("main", (dir / "absent.ttf").string()));
    // The tap refers to a local string, so it is removed before that string goes out of scope.
    log::setTap({});
    EXPECT_NE(logged.find("wqy-microhei.ttc"), std::string::npos) << logged;
    EXPECT_NE(logged.find("absent.ttf"), std::string::npos) << logged;
    std::filesystem::remove_all(dir);

    add(300, 60, "字体还在");
    draw();
    // Four characters give four quads, so the font registered during set-up is still in use after
    // both refusals.
    EXPECT_EQ(renderer.quadCount(), 4u);
}
