// A reply the server never sends: the wait overlay over the main screen goes
// by itself, and from then on the replies that do come lift it again at once,
// so that one lost reply does not leave every later press under a blocked screen.

#include <gtest/gtest.h>

#include <optional>

#include "foundation/tools/Panels.h"
#include "frame/SockeLoadingWin.h"
#include "journeys/GameFixture.h"
#include "platform/display/Fonts.h"
#include "protocol/socket/SessionEngine.h"
#include "server/core/Faults.h"
#include "server/features/Seed.h"

namespace orl::game::test {

namespace {

struct LostReply : GameFixture {
    bool blocked() { return main->socketWait() && main->socketWait()->blocking(); }
};

}  // namespace

TEST_F(LostReply, AfterTheLostReplyGoesStaleTheNextReplyLiftsTheWaitAtOnce) {
    fonts::registerFolder(journey::buildDir() / "assets/fonts");
    server::seedWorld(world, kDevice);
    storeGuideStep(RoleDataer::kGuideOver);
    start();
    enter();
    ASSERT_TRUE(
        until([&] { return main->nowPanel() == Panels::MAIN && !main->isLoading() && driver.shown("youxiang"); }));
    while (driver.shown("LixianShow")) tapWhenShown("LixianShow");
    ASSERT_TRUE(until([&] { return !blocked() && !driver.shown("LixianShow"); }));

    // The mail list's reply is lost: the list never opens, the overlay goes by itself.
    // Nothing else is asked meanwhile, so the lost reply is the mail list's.
    waitFor("youxiang");
    ASSERT_TRUE(until([&] { return GameConst::socket.get()->outstanding() == 0; }));
    driver.wait(MyButton::kRearmMs + Loop::kStepMs);
    server->faults().add({server::Fault::Kind::Drop, 0});
    driver.tap("youxiang");
    ASSERT_TRUE(until([&] { return blocked(); }));
    ASSERT_TRUE(until([&] { return !blocked(); }, 60'000)) << "the overlay never gave up";
    until([] { return false; }, SessionEngine::kStaleMs);
    EXPECT_FALSE(driver.shown("mailList"));

    // The sign-in dialog's reply comes: the overlay goes with it.
    constexpr int kSignIn = 2016;
    std::optional<bool> blockedAfterItsReply;
    auto watch = GameConst::socket.get()->answered().connect([&](int action) {
        if (action == kSignIn && !blockedAfterItsReply) blockedAfterItsReply = blocked();
    });
    tapWhenShown("record");
    ASSERT_TRUE(until([&] { return blockedAfterItsReply.has_value(); })) << driver.describeScreen(40);
    EXPECT_FALSE(*blockedAfterItsReply) << "the lost reply kept the overlay up over the sign-in's own reply";
    EXPECT_TRUE(until([&] { return driver.shown("QiandaoWin"); }));
}

}  // namespace orl::game::test
