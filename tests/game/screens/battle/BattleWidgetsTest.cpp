// The battle's display widgets and its unit sprite.

#include "game/screens/battle/BattleFixture.h"
#include "platform/packs/MovieClip.h"
#include "screens/battle/BattleNumber.h"
#include "screens/battle/BattleStartMov.h"
#include "screens/battle/BattleTextSprite.h"
#include "screens/battle/RoleMove.h"
#include "screens/battle/Zhanlibar.h"

namespace orl::game::test {
namespace {

using BattleWidgets = BattleFixture;

TEST_F(BattleWidgets, TheLifeBarFillsFromTheLeftAndCapsAtFull) {
    auto& bar = stage.root().add<Zhanlibar>(500);
    EXPECT_EQ(bar.value(), 500);
    const std::pair<double, double> cases[] = {{1.4, 423}, {1, 423}, {0.5, 211.5}, {0, 0}};
    for (auto [fraction, width] : cases) {
        bar.setWidth(fraction);
        EXPECT_DOUBLE_EQ(bar.fillWidth(), width) << fraction;
    }
    bar.setZhanli(12);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 0);  // the number alone changes
    bar.resetPanel(80);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 423);
    EXPECT_EQ(bar.value(), 80);
}

TEST_F(BattleWidgets, NumbersAreDrawnThirtyPixelsApartAfterThePlusSign) {
    auto& n = stage.root().add<BattleNumber>();
    n.setNumer(1234, BattleNumber::YELLOW);
    EXPECT_EQ(n.pictures(), "yellowadd yellow1 yellow2 yellow3 yellow4");
    EXPECT_DOUBLE_EQ(n.getChildByName("yellow4") ? 0 : 1, 1);  // pictures sit one level down
    Node& digits = *n.childAt(0);
    for (int i = 0; i < digits.numChildren(); ++i) EXPECT_DOUBLE_EQ(digits.childAt(i)->x, 30.0 * i);
    n.setNumer(50, BattleNumber::RESULT);
    EXPECT_EQ(n.pictures(), "result5 result0");
    EXPECT_DOUBLE_EQ(digits.childAt(0)->x, 30);
    EXPECT_DOUBLE_EQ(digits.childAt(1)->x, 60);
    n.setNumer(7, BattleNumber::RED);
    EXPECT_EQ(n.pictures(), "redadd red7");
}

TEST_F(BattleWidgets, AFloatRisesAHundredAndFivePixelsInSeventyFramesAndHides) {
    auto& t = stage.root().add<BattleTextSprite>();
    t.showTxt(0, BattleTextSprite::DODGE);
    EXPECT_TRUE(t.dodgeMark().visible);
    EXPECT_FALSE(t.number().visible);
    int frames = 0;
    double highest = 0;
    while (t.floating() && frames < 200) {
        loop.step();
        ++frames;
        highest = std::min(highest, t.holder().y);
        if (frames == 30) t.showTxt(345, BattleTextSprite::RED);  // changes what shows, not the float
    }
    EXPECT_EQ(frames, 70);
    EXPECT_NEAR(highest, -103.5, 1e-9);  // the 70th frame puts it back
    EXPECT_EQ(t.number().pictures(), "redadd red3 red4 red5");
    EXPECT_FALSE(t.dodgeMark().visible);
    EXPECT_FALSE(t.number().visible);
    EXPECT_DOUBLE_EQ(t.holder().y, 0);
    EXPECT_DOUBLE_EQ(t.holder().alpha, 1);
}

// A marker stands over its army at x 300; a number too long for the room to its
// right moves left so that it ends inside the screen, a short one stays put.
TEST_F(BattleWidgets, AFloatingNumberEndsInsideTheScreen) {
    auto& t = stage.root().add<BattleTextSprite>();
    t.moveTo(300, 960);
    const std::pair<std::int64_t, bool> cases[] = {{1'200'000, true}, {345, false}, {99'999'999, true}};
    for (const auto& [value, moved] : cases) {
        t.showTxt(value, BattleTextSprite::YELLOW);
        const Rect shown = t.number().boundsIn(nullptr);
        EXPECT_LE(shown.right(), 720) << value;
        EXPECT_GE(shown.x, 0) << value;
        EXPECT_EQ(shown.x < 300, moved) << value;
    }
}

TEST_F(BattleWidgets, TheStartClipCallsItsRoutineHalfASecondAfterItsLastFrame) {
    int over = 0, failed = 0;
    bool throwing = false;
    auto& mov = stage.root().add<BattleStartMov>(
        [&] {
            ++over;
            if (throwing) throw std::runtime_error("no record");
        },
        [&] { ++failed; });
    mov.showStart();
    ASSERT_NE(mov.clip(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return mov.clip()->currentFrame() == kStartFrames; }, 2000));
    const double lastFrameAt = loop.now();
    ASSERT_TRUE(stepUntil([&] { return over == 1; }, 1000));
    EXPECT_NEAR(loop.now() - lastFrameAt, 500, 20);
    steps(120);
    EXPECT_EQ(over, 1);
    // A second battle plays it again; a failing start calls the failure routine.
    throwing = true;
    mov.showStart();
    ASSERT_TRUE(stepUntil([&] { return over == 2; }, 2000));
    EXPECT_EQ(failed, 1);
}

TEST_F(BattleWidgets, AUnitIdlesOnItsFirstSeventeenFramesAndKnocksOutAndBack) {
    auto& u = stage.root().add<RoleMove>(401, 401);
    ASSERT_NE(u.clip(), nullptr);
    int highestFrame = 0;
    for (int i = 0; i < 180; ++i) {
        loop.step();
        highestFrame = std::max(highestFrame, u.clip()->currentFrame());
    }
    EXPECT_EQ(highestFrame, RoleMove::kIdleLast);

    // Row 0 of the player's army: up at 6 px a frame; a centre column does not drift but by r.
    u.setVturn(RoleMove::UP, 0);
    u.setHturn(RoleMove::LEFT, 3);
    u.showBoom();
    steps(RoleMove::kKnockFrames);
    const double dy = -u.holder().y, dx = -u.holder().x;
    const double r = dy / 9 - 6;
    EXPECT_TRUE(r >= -2 && r <= 2 && r == std::round(r)) << dy;
    EXPECT_DOUBLE_EQ(dx, 9 * r);
    EXPECT_TRUE(u.reacting());
    steps(2);
    EXPECT_DOUBLE_EQ(-u.holder().y, dy);  // held while it settles
    ASSERT_TRUE(stepUntil([&] { return !u.reacting(); }, 500));
    EXPECT_DOUBLE_EQ(u.holder().y, 0);
    EXPECT_DOUBLE_EQ(u.holder().x, 0);

    // The inward knock goes the other way.
    u.showDamge();
    steps(RoleMove::kKnockFrames);
    EXPECT_GT(u.holder().y, 0);

    // The hit flash shows the red copy on the unit's frame for about 100 ms.
    u.beHit();
    EXPECT_TRUE(u.redClip()->visible);
    EXPECT_EQ(u.redClip()->currentFrame(), u.clip()->currentFrame());
    ASSERT_TRUE(stepUntil([&] { return !u.redClip()->visible; }, 200));
}

TEST_F(BattleWidgets, AVictoryJumpLoopsFramesEighteenToThirtyAndFreezesAKnock) {
    auto& u = stage.root().add<RoleMove>(505, 505);
    u.setVturn(RoleMove::DOWN, 0);
    u.showBoom();
    steps(4);
    u.winJump();
    const double held = u.holder().y;
    int lowest = 99, highest = 0;
    for (int i = 0; i < 240; ++i) {
        loop.step();
        lowest = std::min(lowest, u.clip()->currentFrame());
        highest = std::max(highest, u.clip()->currentFrame());
    }
    EXPECT_EQ(lowest, RoleMove::kReaction);
    EXPECT_EQ(highest, RoleMove::kJumpLast);
    EXPECT_DOUBLE_EQ(u.holder().y, held);
    EXPECT_NE(held, 0);
}

}  // namespace
}  // namespace orl::game::test
