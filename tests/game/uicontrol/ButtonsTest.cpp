#include <cmath>

#include "KitFixture.h"
#include "uicontrol/Infobgs.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/UIButton.h"

namespace orl::game::test {

using ButtonsTest = KitFixture;

TEST_F(ButtonsTest, PressShrinksAboutTheCentreAndReleaseAnywhereClicks) {
    int clicks = 0;
    picture("wide", 100, 50);
    auto& b = stage.root().add<MyButton>("wide", [&] { ++clicks; });
    b.setScaleWhenDown(0.95);
    press(b);
    loop.step();
    loop.step();
    loop.step();
    loop.step();
    EXPECT_DOUBLE_EQ(b.inner().width(), 94);  // stops after three frames
    EXPECT_DOUBLE_EQ(b.inner().x, 3);
    release({700, 1200});  // far away
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(b.inner().width(), 100);
    EXPECT_DOUBLE_EQ(b.inner().x, 0);
}

// Screens stretch buttons to a size or mirror an arrow; a press gives each back
// the shape it had before it, not the picture's own.
TEST_F(ButtonsTest, ReleaseKeepsTheShapeTheScreenGaveTheButton) {
    picture("wide", 100, 50);
    struct Case {
        double scaleX, scaleY, x, shrink;
    };
    for (const Case c : {Case{2.05, 0.8, 0, 1}, Case{1.2, 1.2, 0, 0.95}, Case{-1, 1, 100, 0.95}, Case{-1, 1, 100, 1}}) {
        auto& b = stage.root().add<MyButton>("wide", [] {});
        b.setScaleWhenDown(c.shrink);
        b.inner().scaleX = c.scaleX;
        b.inner().scaleY = c.scaleY;
        b.inner().x = c.x;
        press(b);
        for (int i = 0; i < 4; ++i) loop.step();
        if (c.shrink != 1) {
            EXPECT_LT(b.inner().width(), 100 * std::abs(c.scaleX)) << c.scaleX;
            EXPECT_GT(b.inner().width(), 0.9 * 100 * std::abs(c.scaleX)) << c.scaleX;
            EXPECT_EQ(b.inner().scaleX < 0, c.scaleX < 0) << "a mirrored arrow stays mirrored while held";
        }
        release();
        EXPECT_DOUBLE_EQ(b.inner().scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(b.inner().scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(b.inner().x, c.x);
        EXPECT_DOUBLE_EQ(b.inner().y, 0);
        b.disPose();
        loop.step();
    }
}

TEST_F(ButtonsTest, HalfSecondPauseAfterAClick) {
    int clicks = 0;
    auto& b = stage.root().add<MyButton>("closebtn", [&] { ++clicks; });
    tap(b);
    tap(b);  // within 500 ms: nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.armed());
    // Pressed while disarmed, released after it is armed again: a click.
    press(b);
    loop.runFor(MyButton::kRearmMs);
    release();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ErrorInClickIsContainedAndTheButtonRearms) {
    int clicks = 0;
    auto& b = stage.root().add<MyButton>("closebtn", [&] {
        ++clicks;
        throw std::runtime_error("click failed");
    });
    tap(b);
    loop.runFor(MyButton::kRearmMs);
    tap(b);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ButtonMayReleaseItselfInItsClick) {
    MyButton* self = nullptr;
    auto& b = stage.root().add<MyButton>("closebtn", [&] { self->disPose(); });
    self = &b;
    tap(b);
    loop.runFor(1000);
    EXPECT_EQ(stage.root().numChildren(), 1);  // only the stand-in root is left
}

TEST_F(ButtonsTest, UIButtonIconTakesNoTouchesAndDarkGreys) {
    int clicks = 0;
    auto icon = std::make_unique<Node>();
    auto& b = stage.root().add<UIButton>(
        5, [&] { ++clicks; }, std::move(icon));
    EXPECT_FALSE(b.icon()->touchable);
    tap(b.button());
    EXPECT_EQ(clicks, 1);
    b.setButtonDark();
    ASSERT_EQ(b.button().filters.size(), 1u);
    EXPECT_EQ(b.button().filters[0].saturation, -1);
    b.setButtonNormal();
    EXPECT_TRUE(b.button().filters.empty());
}

TEST_F(ButtonsTest, FrameEdgesRepeatAndSidesStretch) {
    picture("frame", 30, 30);  // cells of 10
    // Four corners, two sides, a centre, then top and bottom tiles in pairs; pieces
    // of width 0 draw nothing and are left out.
    struct Case {
        double width;
        int quads;
    } cases[] = {
        {20, 6},   // two cells: no centre, one top and one bottom tile of width 0
        {45, 13},  // 4.5 cells: two whole tiles and a half one, top and bottom
        {60, 15},  // six cells: four whole tiles, the fifth of width 0
    };
    for (const auto& c : cases) {
        auto& f = stage.root().add<PartnerBaidi>(c.width, 40, "frame");
        EXPECT_EQ(f.batch().numQuads(), c.quads) << c.width;
        EXPECT_DOUBLE_EQ(f.localBounds().w, c.width) << c.width;
        f.disPose();
    }
}

TEST_F(ButtonsTest, StripOfMinimumWidthHasNoMiddle) {
    auto& s = stage.root().add<Infobgs>(168);
    EXPECT_DOUBLE_EQ(s.localBounds().w, 168);
    auto& wide = stage.root().add<Infobgs>(400);
    EXPECT_DOUBLE_EQ(wide.localBounds().w, 400);
}

TEST_F(ButtonsTest, DigitsOverlapAndRedrawReplaces) {
    auto& n = stage.root().add<NumberShower>();
    n.setNumber(0);
    EXPECT_EQ(n.digitCount(), 1);
    n.setNumber(2015);
    EXPECT_EQ(n.digitCount(), 4);
    // Digits 30 wide overlap by 5: the last starts at 1 + 3 × 25.
    EXPECT_DOUBLE_EQ(n.localBounds().right(), 1 + 3 * 25 + 30);
}

}  // namespace orl::game::test
