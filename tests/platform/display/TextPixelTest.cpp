// Text drawn by the real renderer: glyph pixels inside the box and none outside it,
// sharp at a picture's scale, with a glow that reaches past the glyphs.

#include "platform/display/TestFonts.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/render/PixelProbe.h"

using namespace orl;

namespace {

constexpr Rect kBox{100, 200, 240, 60};

struct TextPixelTest : test::PixelProbe {
    void SetUp() override { ASSERT_TRUE(test::registerSystemFonts()); }

    TextField& field(const std::string& s, const TextFormat& f = {}) {
        auto& t = root().add<TextField>(kBox.w, kBox.h, s, f);
        t.moveTo(kBox.x, kBox.y);
        return t;
    }
    // Bounds of the pixels brighter than a threshold, in design space.
    Rect lit(int threshold = 40) const {
        int l = width, t = height, r = -1, b = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
                if (std::max({p[0], p[1], p[2]}) > threshold) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                    t = std::min(t, y);
                    b = std::max(b, y);
                }
            }
        if (r < 0) return {};
        return {l / scale, t / scale, (r - l + 1) / scale, (b - t + 1) / scale};
    }
};

}  // namespace

TEST_F(TextPixelTest, GlyphsShowInsideTheBoxAndNothingOutside) {
    // Far more text than fits: wrapped lines run past the bottom and are cut off.
    auto& t = field("奥兰迪亚的冒险从这里开始。Adventures in Orlendia begin here, and they go on and on.");
    // The box ends halfway down the second line.
    const double boxBottom = kBox.y + t.caretRect(0).h * 1.5;
    t.setSize(kBox.w, boxBottom - kBox.y);
    draw();
    const Rect ink = lit();
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.x, kBox.x);
    EXPECT_GE(ink.y, kBox.y);
    EXPECT_LE(ink.right(), kBox.right());
    EXPECT_LE(ink.bottom(), boxBottom);
    // The text fills the box's width and is cut at its bottom edge.
    EXPECT_GT(ink.w, kBox.w * 0.8);
    EXPECT_GT(ink.bottom(), boxBottom - 2);
}

TEST_F(TextPixelTest, PicturesAtTwiceTheScaleHaveCrispGlyphs) {
    TextFormat f;
    f.size = 20;
    field("清晰的文字", f);
    // Rasterised anew at twice the scale, strokes keep their solid cores; a 1×
    // bitmap stretched to twice the size would blur most of them away.
    auto solidShare = [&] {
        int solid = 0, any = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (pixels[i] > 40) ++any;
            if (pixels[i] > 215) ++solid;
        }
        return any ? double(solid) / any : 0.0;
    };
    draw(1);
    const double at1 = solidShare();
    draw(2);
    const double at2 = solidShare();
    EXPECT_GT(at2, 0.3);
    EXPECT_GE(at2, at1 - 0.05);
    const Rect ink = lit();
    EXPECT_GE(ink.x, kBox.x);
    EXPECT_LE(ink.right(), kBox.right());
}

TEST_F(TextPixelTest, AGlowShowsAroundTheGlyphs) {
    TextFormat f;
    f.size = 40;
    f.color = Color::rgb(0x000000);
    auto& t = field("光", f);
    draw();
    EXPECT_TRUE(lit(10).empty());  // black on black
    t.filters.push_back(Filter::glow(Color::rgb(0xFF0000), 6, 6, 2));
    draw();
    const Rect glow = lit(10);
    ASSERT_FALSE(glow.empty());
    // Red, and reaching left of the box's edge where the glyph starts.
    const test::Rgba c = at(glow.x + glow.w / 2, glow.y + 1);
    EXPECT_GT(c.r, c.g);
    EXPECT_LT(glow.x, kBox.x);
}

TEST_F(TextPixelTest, TheHostTypesIntoTheFocusedInputAndPlacesTheInputMethod) {
    auto& input = root().add<TextInput>(kBox.w, kBox.h);
    input.moveTo(kBox.x, kBox.y);
    host.tap(Point{kBox.x + 10, kBox.y + 10});
    ASSERT_TRUE(input.focused());
    EXPECT_TRUE(host.textInput().active);
    host.type("你好");
    host.compose("ma", 2);
    EXPECT_EQ(input.text(), "你好");
    EXPECT_EQ(input.field().text(), "你好ma");
    EXPECT_GT(host.textInput().area.x, kBox.x + 40);
    EXPECT_LE(host.textInput().area.bottom(), kBox.bottom());
    host.type("吗");
    EXPECT_EQ(input.text(), "你好吗");
    host.press(KeyEvent::Enter);
    EXPECT_FALSE(host.textInput().active);
    draw();
    EXPECT_FALSE(lit().empty());
}
