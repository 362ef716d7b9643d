#pragma once
// The side modes in the whole game: a returning player's game root against the
// local server, the fortress opened from the bottom bar and its modes by their
// buttons, each screen built and released by the root, fights played back by the
// root's battle screen and handed back to the mode, touches through the real hit
// test, and the server's own records checked.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/TishiWin.h"
#include "journeys/GameFixture.h"
#include "screens/battle/ResultPanel.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "screens/modes/yaosai/YaosaiFunctionButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game::test {

struct ModesGame : GameFixture {
    std::int64_t account = 0;

    // A role on the server that has finished the tutorial; the test sets it up
    // further before it enters the game.
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        createRole("远行者");
        if (HasFatalFailure()) return;
        storeGuideStep(RoleDataer::kGuideOver);
        account = world.db().one("SELECT account_id FROM role WHERE name = ?", {std::string("远行者")})->i(0);
    }

    // The title, the login and the main screen, with the offline gains touched away.
    void enterGame() {
        start();
        enter();
        ASSERT_TRUE(until([&] {
            return main->nowPanel() == Panels::MAIN && main->mainPanelBuilt() && !main->isLoading();
        })) << driver.describeScreen();
        for (int i = 0; i < 12 && driver.shown("LixianShow"); ++i) {
            driver.tap("LixianShow");
            host->step(2);
        }
        ASSERT_FALSE(driver.shown("LixianShow"));
        ASSERT_TRUE(settled());
    }

    template <class T>
    T* shownAs() {
        return dynamic_cast<T*>(main->panel());
    }
    // The root's panel once it is a T and the loading cover is down.
    template <class T>
    T& panelOf() {
        if (!until([&] { return shownAs<T>() && !main->isLoading(); }))
            throw DriverError("the panel never came; on screen: " + driver.describeScreen());
        return *shownAs<T>();
    }
    // The fortress, from the bottom bar.
    YaoSaiPanel& openHub() {
        tapWhenShown("bottom.modehub");
        YaoSaiPanel& hub = panelOf<YaoSaiPanel>();
        if (!settled()) throw DriverError("the fortress's requests never ended");
        return hub;
    }
    // A mode's button on the fortress, pressed and let go.
    void openMode(int modeId) {
        YaoSaiPanel& hub = openHub();
        YaosaiFunctionButton* button = hub.button(modeId);
        if (!button) throw DriverError("no button for mode " + std::to_string(modeId));
        tap(*button);
        host->step(YaosaiFunctionButton::kPressFrames + 2);
    }

    // A finger on the middle of the node, held for a frame and lifted; the hit
    // test decides what it reaches, as on the screen (the tutorial's cover may
    // take it).
    void tap(Node& n) {
        const Point p = HeadlessHost::centreOf(n);
        host->touchBegin(p);
        host->step();
        host->touchEnd(p);
        host->step();
    }
    void steps(int frames) { host->step(frames); }
    // Steps until no request is out, and the completions have run.
    bool settled() {
        host->step();
        const bool over = until([&] { return GameConst::socket && GameConst::socket->sendOver(); });
        host->step(3);
        return over;
    }
    // Game time and the server's clock move together.
    void play(double ms) {
        const int n = static_cast<int>(ms / Loop::kStepMs);
        for (int i = 0; i < n; ++i) {
            // Whole milliseconds for the server, with the fractions carried on.
            const auto due =
                static_cast<std::int64_t>((i + 1) * Loop::kStepMs) - static_cast<std::int64_t>(i * Loop::kStepMs);
            serverClock.advance(due);
            host->step();
        }
    }

    void summaryFromServer() {
        bool in = false;
        GameConst::socket->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    std::int64_t serverValue(const char* column) {
        return world.db().one(std::string("SELECT ") + column + " FROM role WHERE account_id = ?", {account})->i(0);
    }
    void setRole(const std::string& assignments) {
        world.db().run("UPDATE role SET " + assignments + " WHERE account_id = ?", {account});
    }
    // The text of the newest notice still up.
    std::string lastNotice() {
        std::string text;
        for (int i = 0; i < main->numChildren(); ++i)
            if (auto* notice = dynamic_cast<TishiWin*>(main->childAt(i)); notice && !notice->disposed())
                text = notice->message();
        return text;
    }

    // Plays on until no notice is up: a notice takes the touches while it shows.
    bool noticesGone() {
        return until([&] {
            for (int i = 0; i < main->numChildren(); ++i)
                if (auto* notice = dynamic_cast<TishiWin*>(main->childAt(i)); notice && !notice->disposed())
                    return false;
            return true;
        });
    }

    // Plays the fight that the mode started to its result, closes it with a touch
    // and waits for the root to show the mode again.
    void playFightThrough() {
        ASSERT_TRUE(until([&] { return shownAs<SocketBattleWin>() && !main->isLoading(); })) << driver.describeScreen();
        SocketBattleWin& battle = *shownAs<SocketBattleWin>();
        ASSERT_TRUE(until([&] {
            ResultPanel* r = battle.result();
            return r && r->visible && r->touchable && !r->showRunning();
        })) << driver.describeScreen();
        tap(battle.result()->dim());
        ASSERT_TRUE(until([&] { return main->panel() != &battle && main->panel() && !main->isLoading(); }))
            << driver.describeScreen();
    }
};

}  // namespace orl::game::test
