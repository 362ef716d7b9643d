// The side modes: the mode hub with its tips, and each mode's screen and
// dialogs, drawn from the real local server's replies.

#include "foundation/tools/GameConst.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/packs/MovieClip.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/jingji/EnPanel.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/school/SchoolWin.h"
#include "screens/modes/shilianta/ShilianTishiDialog.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "screens/modes/yaosai/ShuxingTishiDialog.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "steps/ModesGame.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"

namespace tour {
namespace {

using namespace orl;
using namespace orl::game;

constexpr int kModesRank = 60;

Register hub("Modes-hub", kModesRank, [](Context& ctx) {
    ModesGame g(ctx);
    // A first opening brings the hints; the second shows their dots.
    auto& first = g.root().add<YaoSaiPanel>();
    // The fifth stat text is empty until the reply has been drawn, so it serves as the sign that
    // the hub is filled. The same test is used for the second panel.
    g.wait([&] { return !first.statTexts()[4].empty(); }, "the hub's reply");
    // The first panel must not be used after this call, so the step goes on with a new one.
    first.disPose();
    auto& panel = g.root().add<YaoSaiPanel>();
    g.wait([&] { return !panel.statTexts()[4].empty(); }, "the hub's reply");
    g.settle();
    ctx.shot("YaoSaiPanel");
    // The dialog is a child of the panel, so it is shot over the hub already on screen.
    panel.add<ShuxingTishiDialog>();
    ctx.host.step(5);
    ctx.shot("ShuxingTishiDialog");
});

// The hub's numbers at a long-time player's sizes.
Register hubVeteran("Modes-hub-veteran", kModesRank + 5, [](Context& ctx) {
    ModesGame g(ctx);
    // Must run before the panel is created, so that the hub's request is answered from the
    // enlarged rows.
    g.makeVeteran();
    auto& panel = g.root().add<YaoSaiPanel>();
    g.wait([&] { return !panel.statTexts()[4].empty(); }, "the hub's reply");
    g.settle();
    ctx.shot("YaoSaiPanel-veteran");
});

Register arena("Modes-arena", kModesRank + 1, [](Context& ctx) {
    ModesGame g(ctx);
    g.sql("UPDATE role SET vip = 1 WHERE account_id = ?");
    // The line above changes only the database. This brings the new VIP level into the client
    // before the arena opens.
    g.refreshSummary();
    // A first look draws the cycle; then the first opponent is beaten.
    auto& first = g.root().add<JingjiWin>();
    // The cards must have arrived before the rows are edited, since the updates below change
    // existing rows and add none.
    g.wait([&] { return first.card(7) != nullptr; }, "the arena's cards");
    first.disPose();
    g.sql("UPDATE arena_opponent SET beaten = 1 WHERE seat = 0 AND account_id = ?");
    g.sql("UPDATE arena SET wins = 1, fails = 1 WHERE account_id = ?");
    auto& win = g.root().add<JingjiWin>();
    // card(0) is null until the reply comes, so it is tested before beaten() is called on it.
    g.wait([&] { return win.card(0) && win.card(0)->beaten(); }, "the beaten card");
    g.settle();
    ctx.shot("JingjiWin");
    // The text asks whether to spend 50 diamonds on new opponents. The empty handler means that no
    // refresh is sent.
    win.add<JieguSureWin>("是否花费50钻石刷新挑战对手", [] {});
    ctx.host.step(5);
    ctx.shot("JingjiWin-refresh");
});

Register valley("Modes-valley", kModesRank + 2, [](Context& ctx) {
    ModesGame g(ctx);
    g.sql("UPDATE role SET max_map = 20 WHERE account_id = ?");
    auto& first = g.root().add<HeilongMain>();
    // The first visit is over once the attempts text is filled. Only then is the row changed, and
    // a second screen has to be opened to read it.
    g.wait([&] { return !first.attemptsText().empty(); }, "the valley");
    first.disPose();
    g.sql("UPDATE valley SET attempts = 2 WHERE account_id = ?");
    auto& valley = g.root().add<HeilongMain>();
    // Waits for the exact text that attempts = 2 gives, so a screen still without its reply cannot
    // be shot.
    g.wait([&] { return valley.attemptsText() == "2/5"; }, "the valley's attempts");
    g.settle();
    ctx.host.runFor(1500);
    ctx.shot("HeilongMain");
});

Register tower("Modes-tower", kModesRank + 3, [](Context& ctx) {
    ModesGame g(ctx);
    auto& first = g.root().add<ShiwlianMain>();
    // The label compared here means "waiting for data", so any other text shows that the floor
    // list has arrived.
    g.wait([&] { return first.floorLabel(2) != "等待数据"; }, "the tower");
    first.disPose();
    g.sql("UPDATE tower SET now_floor = 5, best_floor = 9 WHERE account_id = ?");
    auto& tower = g.root().add<ShiwlianMain>();
    // The floor is shown with three digits, so now_floor = 5 reads "005".
    g.wait([&] { return tower.floorShown() == "005"; }, "floor five");
    g.settle();
    ctx.shot("ShiwlianMain");
    tower.add<ShilianTishiDialog>([] {});
    ctx.host.step(5);
    ctx.shot("ShilianTishiDialog");
});

Register school("Modes-school", kModesRank + 4, [](Context& ctx) {
    ModesGame g(ctx);
    auto& school = g.root().add<SchoolWin>();
    // Health above zero marks the school's reply as drawn.
    g.wait([&] { return school.blood() > 0; }, "the school");
    g.settle();
    ctx.shot("SchoolWin");
    // A long swipe to the right: the bag swings and an award flies.
    auto& stage = ctx.host.stage();
    // The finger goes down at x = 160 and comes up four frames later at x = 560, a swipe of 400 to
    // the right. Both events carry touch id 1, so they belong to one gesture.
    stage.touch(TouchEvent::Phase::Began, 1, {160, 700});
    ctx.host.step(4);
    stage.touch(TouchEvent::Phase::Ended, 1, {560, 720});
    g.settle();
    // settle() has already run 20 frames after the reply, so these six set the exact moment of the
    // swing that is shot.
    ctx.host.step(6);
    ctx.shot("SchoolWin-hit");
    // One health left: a knock-out and its award rising.
    g.sql("UPDATE school SET health = 1 WHERE account_id = ?");
    // The open screen still holds the old health. It is closed and a new one opened, so that the
    // client reads the edited value.
    school.disPose();
    auto& again = g.root().add<SchoolWin>();
    g.wait([&] { return again.blood() == 1; }, "the school's last health");
    // Having the health is not enough: the swipe is sent only once the screen says that it takes
    // swipes.
    g.wait([&] { return again.takingSwipes(); }, "the school's swipes");
    stage.touch(TouchEvent::Phase::Began, 1, {560, 700});
    ctx.host.step(4);
    stage.touch(TouchEvent::Phase::Ended, 1, {160, 700});
    g.settle();
    // With the 20 frames of settle(), the shot comes 90 frames after the reply, late enough for
    // the award to be rising.
    ctx.host.step(70);
    ctx.shot("SchoolWin-knockout");
});

}  // namespace
}  // namespace tour
