/*
 * Checks the confirm window, the help window and the loading layer through their buttons and
 * callbacks. The windows release themselves when a button closes them, so tests hold a handle or a
 * counter and do not use the window afterwards. The loading layer stays and is shown and hidden in
 * turn, with main->calls telling whether its watchdog restarted the game and main->panel deciding
 * whether the walk resumes.
 */
#include "KitFixture.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/ScreenHosts.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/LoadingWin.h"
#include "uicontrol/WanfaHelpWin.h"

namespace orl::game::test {

using PopupsTest = KitFixture;

TEST_F(PopupsTest, ConfirmRunsCloseThenConfirm) {
    std::vector<std::string> order;
    auto& win = stage.root().add<JieguSureWin>(
        "确定解雇吗？", [&] { order.emplace_back("confirm"); }, [&] { order.emplace_back("close"); });
    // Taken before the tap, since the window is gone afterwards and only a handle can tell.
    auto handle = win.handle<Node>();
    tap(*win.findByName("JieguSureWin.confirm"));
    EXPECT_EQ(order, (std::vector<std::string>{"close", "confirm"}));
    EXPECT_FALSE(handle);  // released itself

    order.clear();
    auto& other = stage.root().add<JieguSureWin>(
        "?", [&] { order.emplace_back("confirm"); }, [&] { order.emplace_back("close"); });
    tap(*other.findByName("JieguSureWin.close"));
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(PopupsTest, HelpWithoutTextIsEmpty) {
    int closed = 0;
    auto& help = stage.root().add<WanfaHelpWin>([&] { ++closed; }, 999);
    // A number without rules gives an empty text, and the window still opens and closes.
    EXPECT_EQ(help.rules(), "");
    tap(*help.findByName("WanfaHelpWin.close"));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupsTest, LoadingWatchdogRestartsOnlyWhenNotStopped) {
    auto& win = stage.root().add<LoadingWin>();
    loop.step();  // the picture arrives
    EXPECT_TRUE(win.shown());
    win.stopLoading(true);  // the first hiding
    EXPECT_FALSE(win.shown());

    EXPECT_FALSE(win.visible);  // hidden whole, not only its picture and lines

    int inits = 0;
    win.playLoading([&] { ++inits; });
    EXPECT_TRUE(win.visible);
    EXPECT_EQ(inits, 1);
    // rfind from position 0 can match only at the very start, so this asks whether the tip begins
    // with the prefix.
    EXPECT_NE(win.tip().rfind("tips:", 0), std::string::npos);
    loop.runFor(5000);
    win.stopLoading(false);
    // Time enough for a watchdog left running to show itself; stopLoading has to have called it
    // off.
    loop.runFor(20000);
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "reStart"), 0);

    int callbacks = 0;
    // With the flag set, the last callback runs in place of the first: inits stays at 1 from the
    // showing before.
    win.playLoading([&] { ++inits; }, true, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(inits, 1);
    loop.runFor(LoadingWin::kWatchdogMs + 50);
    // Nobody stopped this showing, so the watchdog restarts the game once and ends the loading
    // itself.
    EXPECT_EQ(std::count(main->calls.begin(), main->calls.end(), "reStart"), 1);
    EXPECT_FALSE(win.isLoading());
}

namespace {
// Counts how often the loading layer restarts the walking scene.
class FakeWalk : public Node, public WalkingHost {
public:
    int starts = 0;
    void start() override { ++starts; }
};
}  // namespace

TEST_F(PopupsTest, HidingTheLayerRestartsTheWalkOnlyOnTheMainScreenAfterAnInitShowing) {
    auto& walk = stage.root().add<FakeWalk>();
    GameConst::walkingpanel.set(walk);
    auto& win = stage.root().add<LoadingWin>();
    loop.step();

    main->panel = Panels::PARTNER;
    // No walk here, as the player is not on the main screen.
    win.stopLoading(true);  // the first hiding, over another screen
    EXPECT_EQ(walk.starts, 0);

    main->panel = Panels::MAIN;
    win.playLoading({});
    win.stopLoading(true);
    EXPECT_EQ(walk.starts, 1);

    win.playLoading({}, true, [] {});  // a showing that ran its callback
    win.stopLoading(true);
    // Still 1: hiding restarts the walk only if the showing ran its init, even on the main screen.
    EXPECT_EQ(walk.starts, 1);
    // TearDown leaves this slot alone, so the test empties it.
    GameConst::walkingpanel.reset();
}

}  // namespace orl::game::test
