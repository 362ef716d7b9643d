/*
 * Checks the kit's small helpers one by one: asking again after a short reply, result hooks,
 * dragging a list, the help button and the text style. Replies are played by hand, with ShortLink
 * in the socket registry saying whether the latest one was cut. Drags are played as raw touches on
 * the stage, where the vertical finger path is compared with the list's y. The text style needs
 * neither stage nor globals and runs without the fixture.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "foundation/tools/ResultHooks.h"
#include "foundation/tools/SocketLink.h"
#include "platform/display/Image.h"
#include "uicontrol/DragList.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/ReplyRetry.h"
#include "uicontrol/TextStyle.h"

namespace orl::game::test {

namespace {

// A facade in the registry whose replies read short while `cut` is up.
struct ShortLink : SocketLink, Owner {
    // Stays as the test leaves it; asking needResend does not lower it.
    bool cut = false;
    void send_Action1008(std::function<void()>) override {}
    void send_Action2120(std::function<void()>) override {}
    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)>) override {}
    bool needResend() const override { return cut; }
};

struct KitPiecesTest : KitFixture {
    ShortLink link;
    void SetUp() override {
        // The base comes first and in TearDown last, so the link is in the registry only while the
        // rest of the fixture stands.
        KitFixture::SetUp();
        GameConst::socket.set(link);
    }
    void TearDown() override {
        GameConst::socket.reset();
        KitFixture::TearDown();
    }
};

}  // namespace

// Each case: how many replies in a row read short, the options, and what the
// screen saw: the repeats it asked for and whether it drew.
TEST_F(KitPiecesTest, RetryAsksAgainForShortRepliesUpToTheCap) {
    struct Case {
        // Printed when a check fails, to tell which row it was.
        const char* what;
        // 9 is more than any cap in the table, so those rows never see a usable reply.
        int shortReplies;
        bool goOn;
        int repeats;
        int asked;
        bool drawn;
    } cases[] = {
        {"a usable reply draws at once", 0, true, 3, 0, true},
        {"two short replies, then a usable one", 2, true, 3, 2, true},
        {"short past the cap goes on with the model", 9, true, 3, 3, true},
        {"short past the cap drops the reply", 9, false, 3, 3, false},
        {"a run of its own length", 9, false, 2, 2, false},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so no count of repeats carries over.
        ReplyRetry retry({.goOnWhenSpent = c.goOn, .repeats = c.repeats});
        int asked = 0, shortLeft = c.shortReplies;
        bool drawn = false;
        std::function<void()> reply;
        reply = [&] {
            // The test uses the value before the decrement: starting from 2, replies one and two
            // are cut and the third is not.
            link.cut = shortLeft-- > 0;
            retry.answered(
                [&] {
                    ++asked;
                    // The next reply arrives inside the repeat callback, so answered is entered
                    // again before the outer call returns. With a cap of 3 and endless short
                    // replies, the first three ask again and the fourth, still short, either draws
                    // or is dropped by goOnWhenSpent.
                    reply();
                },
                [&] { drawn = true; });
        };
        reply();
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

TEST_F(KitPiecesTest, RetryRunEndsWithAUsableReplyAndCountsFiguresOutOfRange) {
    int opens = 0, asked = 0, remembered = -1;
    // shortWhen replaces the plain cut test and gets the link's verdict as its argument. Figures
    // already remembered pass even when they look wrong; otherwise a player who really has no
    // cells open would be asked for again and again. The -1 at the start matches no real figure,
    // so the first 0 is still suspect.
    ReplyRetry retry({.shortWhen = [&](bool cut) { return (cut || opens <= 0) && opens != remembered; },
                      .onRepeat = [&] { remembered = opens; }});
    int draws = 0;
    const auto again = [&] { ++asked; };
    const auto draw = [&] { ++draws; };
    retry.answered(again, draw);  // no cells open: suspect, asked again
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(remembered, 0);
    retry.answered(again, draw);  // the same figures a second time are taken as they are
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(draws, 1);
    // A usable reply sets the count back, so the next short one has the full number of repeats
    // again.
    EXPECT_EQ(retry.repeats(), 0);
    link.cut = true;
    opens = 5;
    // Here cut is true and 5 differs from the remembered 0, so the reply counts as short.
    retry.answered(again, draw);  // read short with new figures: asked again, the run starts afresh
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(retry.repeats(), 1);

    retry.askAtNextReset();
    EXPECT_TRUE(retry.dueAtReset());
    // Asking uses the mark up: the first call says yes once and the second finds nothing due.
    EXPECT_FALSE(retry.dueAtReset());
}

TEST_F(KitPiecesTest, ResultHookEndsWithItsOwner) {
    int calls = 0;
    {
        // The hook is tied to this object's life, and the closing brace below ends it without any
        // call to clear.
        Owner screen;
        ResultHooks::tiantiNeedResend.set(screen, [&] { ++calls; });
        EXPECT_TRUE(static_cast<bool>(ResultHooks::tiantiNeedResend));
        ResultHooks::tiantiNeedResend();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(static_cast<bool>(ResultHooks::tiantiNeedResend));
    // Calling an empty hook does nothing, whereas an empty std::function would throw.
    ResultHooks::tiantiNeedResend();  // the screen is gone: nothing runs
    EXPECT_EQ(calls, 1);
    Owner again;
    ResultHooks::tiantiNeedResend.set(again, [&] { ++calls; });
    // Here the owner is still alive, so it is clear alone that empties the hook. That also drops
    // the lambda's reference to the local counter.
    ResultHooks::tiantiNeedResend.clear();
    ResultHooks::tiantiNeedResend();
    EXPECT_EQ(calls, 1);
}

TEST_F(KitPiecesTest, DragListFollowsTheFingerWithinItsBounds) {
    auto& area = stage.root().add<ColorRect>(400, 600, Color::rgb(0, 0));
    auto& list = area.add<Node>();
    bool allowed = true;
    int moves = 0;
    // The area hears the touches and the list is what moves; the bounds limit the list's y, not
    // the finger.
    DragList drag(area, area, list,
                  {.bound = DragList::between(-300, 0),
                   .canDrag = [&](const TouchEvent&) { return allowed; },
                   .moved = [&] { ++moves; }});
    stage.touch(TouchEvent::Phase::Began, 1, {100, 500});
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 400});
    EXPECT_DOUBLE_EQ(list.y, -100);
    EXPECT_TRUE(drag.dragging());
    EXPECT_DOUBLE_EQ(drag.startedAt(), 500);
    // The finger has gone 500 up in all, which would put the list at -500.
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 0});  // past the end: stops there
    EXPECT_DOUBLE_EQ(list.y, -300);
    // The 200 past the end are forgotten, so 50 back down gives -300 + 50 = -250.
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 50});  // and follows the finger back at once
    EXPECT_DOUBLE_EQ(list.y, -250);
    stage.touch(TouchEvent::Phase::Ended, 1, {100, 50});
    EXPECT_FALSE(drag.dragging());
    // The move that was stopped at the bound counts too; the touch that began the drag does not.
    EXPECT_EQ(moves, 3);

    allowed = false;  // a list that may not drag stays where it is
    stage.touch(TouchEvent::Phase::Began, 2, {100, 500});
    stage.touch(TouchEvent::Phase::Moved, 2, {100, 300});
    EXPECT_DOUBLE_EQ(list.y, -250);
    stage.touch(TouchEvent::Phase::Ended, 2, {100, 300});

    allowed = true;
    stage.touch(TouchEvent::Phase::Began, 3, {100, 500});
    // The finger is still down, yet its later moves no longer reach the list.
    drag.cancel();
    stage.touch(TouchEvent::Phase::Moved, 3, {100, 300});
    EXPECT_DOUBLE_EQ(list.y, -250);
    stage.touch(TouchEvent::Phase::Ended, 3, {100, 300});
}

TEST_F(KitPiecesTest, DragListKeepsTheSlackPastAHardStopOnly) {
    auto& area = stage.root().add<ColorRect>(400, 600, Color::rgb(0, 0));
    auto& list = area.add<Node>();
    // bound is the hard stop, and keepOverdrag remembers how far the finger went past it.
    // softBound stops the list earlier at the upper end, at 0 instead of 100, and remembers
    // nothing.
    DragList drag(area, area, list,
                  {.bound = DragList::between(-300, 100), .keepOverdrag = true, .softBound = [](double next) {
                       return std::min(next, 0.0);
                   }});
    stage.touch(TouchEvent::Phase::Began, 1, {100, 500});
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 100});  // 100 past the low end
    EXPECT_DOUBLE_EQ(list.y, -300);
    // Counted from the start the list would be at -350, still below the stop, so it does not move
    // until the finger passes 200.
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 150});  // the finger first takes up the slack
    EXPECT_DOUBLE_EQ(list.y, -300);
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 250});
    EXPECT_DOUBLE_EQ(list.y, -250);
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 600});  // the soft stop at 0 keeps none
    EXPECT_DOUBLE_EQ(list.y, 0);
    // With slack kept, the list would be wanted at 50 and would still stand at 0; it moves at once
    // to -50 because the soft stop dropped the extra 100.
    stage.touch(TouchEvent::Phase::Moved, 1, {100, 550});
    EXPECT_DOUBLE_EQ(list.y, -50);
    stage.touch(TouchEvent::Phase::Ended, 1, {100, 550});
}

TEST_F(KitPiecesTest, HelpButtonOpensTheRulesOnce) {
    // Not among the pictures that SetUp adds.
    picture("helpbtn", 60, 60);
    for (const bool lock : {true, false}) {
        auto& screen = stage.root().add<Node>();
        // A node apart from the screen, so finding the window under it proves that popupsInto was
        // followed.
        auto& overlays = stage.root().add<Node>();
        int opened = 0, closed = 0;
        MyButton& help = helpButton(screen, {20, 112}, 999, "Screen.help",
                                    {.popupsInto = &overlays,
                                     .onOpen = [&] { ++opened; },
                                     .onClose = [&] { ++closed; },
                                     .lockWhileOpen = lock});
        EXPECT_EQ(help.name, "Screen.help");
        EXPECT_DOUBLE_EQ(help.x, 20);
        tap(help);
        ASSERT_NE(overlays.findByName("WanfaHelpWin"), nullptr);
        EXPECT_EQ(help.touchable, !lock);
        // Past the click pause, so the next tap is refused because of the open window and not
        // because the button is resting.
        loop.runFor(MyButton::kRearmMs);
        // With the lock the button takes no touches at all; without it the tap arrives but must
        // not open a second window.
        tap(help);  // the rules already show
        EXPECT_EQ(opened, 1) << lock;
        tap(*overlays.findByName("WanfaHelpWin.close"));
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(help.touchable);
        loop.runFor(MyButton::kRearmMs);
        tap(help);
        EXPECT_EQ(opened, 2) << lock;
        screen.disPose();
        overlays.disPose();
        loop.step();
    }
}

TEST(TextStyle, NamesOnlyWhatDiffersFromThePlainFormat) {
    const TextFormat plain = TextStyle(24, 0x3A2418);
    EXPECT_DOUBLE_EQ(plain.size, 24);
    EXPECT_EQ(plain.color.toRgb(), 0x3A2418u);
    EXPECT_FALSE(plain.bold);
    EXPECT_EQ(plain.align, TextFormat::Align::Left);
    EXPECT_EQ(plain.valign, TextFormat::VAlign::Top);
    EXPECT_TRUE(plain.wrap);
    EXPECT_EQ(plain.font, "main");
    // Each setter returns a style to go on with, and the chain turns into a TextFormat on
    // assignment.
    const TextFormat f = TextStyle(30, 0xFFFFFF).bold().centred().middle().oneLine();
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.align, TextFormat::Align::Center);
    EXPECT_EQ(f.valign, TextFormat::VAlign::Center);
    EXPECT_FALSE(f.wrap);
    const TextFormat t = TextStyle(30, 0xFFFFFF).title().right();
    EXPECT_EQ(t.font, "title");
    // title sets the weight along with the font; bold was not called here.
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.align, TextFormat::Align::Right);
}

}  // namespace orl::game::test
