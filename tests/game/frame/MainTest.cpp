/*
 * Drives the game root, Main, from the title through the gateway, the login and the server choice
 * to the main screen or role creation, and back again by restarts. The fixture's link() stands for
 * the connection to the server: a test sets its fields to script the answers and reads its
 * connected and sent lists to see what Main asked for. An answer has to be set before the tap that
 * leads to the request. Progress is awaited by stepping frames until a title text, a panel or a
 * button appears, since little of it happens within the call that starts it.
 */
#include "FrameFixture.h"
#include "analytics/AnalyticsSend.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/ChannelAdapters.h"
#include "frame/CreateRoleWin.h"
#include "frame/LoginWin.h"
#include "frame/SeverBanner.h"
#include "frame/SeverChooseWin.h"
#include "frame/SockeLoadingWin.h"
#include "frame/TishiBar.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/io/Files.h"
#include "platform/sdk/AnalyticsLog.h"
#include "sdkdate/QbSDK.h"
#include "uicontrol/BottomBtn.h"
#include "uicontrol/LoadingWin.h"
#include "uicontrol/MyButton.h"

using namespace orl;
using namespace orl::game;
using namespace orl::game::test;

namespace {
// Adds the shared way into the game. enterGame() needs a started root with its enter button
// showing and returns right after the second tap, so each test waits for its own sign of arrival:
// 1008 leads to the main screen, 1005 to the movies.
struct Root : FrameFixture {
    // Enter, login, enter: a player with a team on the main screen, or a new one
    // at the movies.
    void enterGame(int result) {
        // The first tap leads to the server connection, the second one logs in. The result is set
        // between them, before the login can ask for it.
        driver.tap("enterButton");
        // A failed ASSERT here leaves only this helper, not the calling test, which then fails at
        // its own wait.
        ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
        link().loginResult = result;
        driver.wait(MyButton::kRearmMs);
        driver.tap("enterButton");
    }
};
}  // namespace

TEST_F(Root, TheTitleWaitsForTheGatewayAndTheEnterButtonLeadsToTheServer) {
    start("0003");
    EXPECT_EQ(GameConst::nowQudao, "0003");
    EXPECT_TRUE(main->titleShown());
    EXPECT_EQ(main->loginStep(), 0);
    driver.tap("enterButton");
    // The button goes with the tap itself, before the connection is made, so it cannot be tapped
    // twice for one connection.
    EXPECT_FALSE(driver.shown("enterButton"));
    ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
    // No server chosen before: the last of the list.
    EXPECT_EQ(link().connected, std::vector<std::string>{"127.0.0.1:7003"});
    EXPECT_EQ(GameConst::serverName, "服务器3");
    EXPECT_EQ(main->loginStep(), 1);
    EXPECT_TRUE(driver.shown("serverFrame"));
    // Connecting to the default server is not a choice by the player, so nothing is stored as the
    // last server.
    EXPECT_EQ(main->roledater()->getLastServerid(), "");
}

TEST_F(Root, AFailedGatewayShowsTheFailureAndNoEnterButton) {
    // Set before start(), because the gateway is contacted during the start-up.
    connectFails = true;
    start("0000");
    ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "连接服务器失败!"; }));
    EXPECT_FALSE(driver.shown("enterButton"));
}

TEST_F(Root, TheChooserStoresTheChoiceAndTheFrameTogglesIt) {
    start();
    driver.tap("enterButton");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.shown("serverFrame"); }));
    driver.tap("serverFrame");
    ASSERT_TRUE(driver.waitUntil([&] { return main->chooserOpen() && driver.shown("SeverBanner"); }));
    driver.wait(600);
    driver.tap("serverFrame");
    EXPECT_FALSE(main->chooserOpen());
    driver.wait(600);
    driver.tap("serverFrame");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.shown("SeverBanner"); }));
    // Looked up only after the second opening, so the pointer names the window now on the stage
    // and not the one closed before.
    auto* chooser = static_cast<SeverChooseWin*>(host->stage().root().findByName("SeverChooseWin"));
    ASSERT_EQ(chooser->all().size(), 3u);
    EXPECT_TRUE(chooser->recent().empty());
    // A drag on an entry chooses nothing; a tap does.
    const Point at = HeadlessHost::centreOf(*chooser->all()[0]);
    host->drag(at, {at.x, at.y + 40});
    EXPECT_TRUE(main->chooserOpen());
    ASSERT_TRUE(host->tap(*chooser->all()[0]));
    EXPECT_FALSE(main->chooserOpen());
    // The tap both closes the chooser and stores the id, before the connection to the chosen
    // server is up.
    EXPECT_EQ(main->roledater()->getLastServerid(), "1");
    ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
    EXPECT_EQ(link().connected.back(), "127.0.0.1:7001");
}

TEST_F(Root, APlayerWithATeamEntersTheKeptMainScreenAndFeaturePanelsAreRebuilt) {
    start();
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    EXPECT_FALSE(main->titleShown());
    EXPECT_TRUE(main->titleText().empty());
    // Kept to compare by address: the main screen must come back as this very node, whereas a
    // feature panel is made anew each time it is opened.
    Node* mainPanel = main->panel();
    ASSERT_TRUE(main->bottom());
    driver.step(2);
    EXPECT_TRUE(main->bottom()->visible);
    EXPECT_EQ(main->roledater()->getGuideStep(), RoleDataer::kGuideOver);

    main->showJingji();
    Node* arena = main->panel();
    EXPECT_FALSE(mainPanel->visible);
    driver.step(2);
    EXPECT_FALSE(main->bottom()->visible);  // the arena hides the bar
    // Opening the arena while it is already open still replaces it, so the earlier pointer serves
    // only for the comparison and must not be followed.
    main->showJingji();
    EXPECT_NE(main->panel(), arena);
    EXPECT_TRUE(main->panel()->name == "JingjiWin");
    main->initAssets();
    EXPECT_EQ(main->panel(), mainPanel);
    EXPECT_TRUE(mainPanel->visible);
    EXPECT_EQ(mainPanel->name, "MainPanel");

    // Battles: the playback is kept and reset; the main screen comes back.
    main->LoadingBattleAssets(0);
    Node* battle = main->panel();
    main->initAssets();
    main->LoadingBattleAssets(0);
    EXPECT_EQ(main->panel(), battle);
}

TEST_F(Root, GoodsReceivedOnTheMainScreenRedrawsItsTopBar) {
    start();
    enterGame(1008);
    // Being on the main screen is not enough here; its parts must also be built before the bar can
    // be searched.
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN && main->mainPanelBuilt(); }, 20000));
    Node* bar = main->panel()->findByName("TitlePanel");
    ASSERT_NE(bar, nullptr);
    // Walks the node tree depth first and stops at the first text field holding exactly this text.
    // It is a std::function because the lambda calls itself, through the reference it captures.
    std::function<bool(Node&, const std::string&)> shows = [&](Node& n, const std::string& text) {
        if (auto* field = dynamic_cast<TextField*>(&n); field && field->text() == text) return true;
        for (int i = 0; i < n.numChildren(); ++i)
            if (shows(*n.childAt(i), text)) return true;
        return false;
    };
    const std::int64_t before = GameConst::socketData->getPlayerZuanshi();
    main->showGoodsGet({"1605"}, {"37"});
    const std::int64_t after = GameConst::socketData->getPlayerZuanshi();
    // Without a real rise the amount drawn before would satisfy the last check even if the bar
    // were never redrawn.
    ASSERT_GT(after, before);
    EXPECT_TRUE(shows(*bar, GameConst::getNumberString(after)));
}

TEST_F(Root, TheWaitOverlayLiesUnderTheBottomBarAndNotBeforeTheCoverIsDown) {
    start();
    // The overlay is made on the way into the game, so at the title the call has to cope with
    // there being none.
    main->showSocketWait();  // no overlay before the entry
    EXPECT_EQ(main->socketWait(), nullptr);
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    driver.step(2);
    main->showSocketWait();
    ASSERT_TRUE(main->socketWait()->blocking());
    // A lower child index lies further down, so the bar stays above the overlay. The hit test then
    // shows that a point away from the bar lands on the overlay, which keeps touches from the
    // screen below.
    EXPECT_LT(main->childIndex(*main->socketWait()), main->childIndex(*main->bottom()));
    EXPECT_TRUE(main->socketWait()->contains(host->stage().hitTest({360, 600})));
    main->stopSocketWait();
    EXPECT_FALSE(main->socketWait()->blocking());
    // While the loading cover is up a request shows nothing, yet a shown overlay still stops.
    main->showSocketWait();
    // Stopping has to work under the cover: an overlay shown before the cover came up would
    // otherwise still block once it is gone.
    main->loadingWin()->playLoading([] {});
    main->stopSocketWait();
    EXPECT_FALSE(main->socketWait()->blocking());
    main->showSocketWait();
    EXPECT_FALSE(main->socketWait()->blocking());
    main->loadingWin()->stopLoading(true);
    main->showSocketWait();
    EXPECT_TRUE(main->socketWait()->blocking());
    main->stopSocketWait();
}

TEST_F(Root, ANewPlayerGoesFromTheMoviesToRoleCreation) {
    start();
    enterGame(1005);
    // No movie files here: the sequence stops before anything is shown.
    ASSERT_TRUE(driver.waitUntil([&] { return !main->titleShown(); }, 20000));
    EXPECT_EQ(main->roledater()->getGuideStep(), 0);
    EXPECT_FALSE(GameConst::isFirstlogin);
    // Nothing leads out of the movies into a game that has no role yet.
    ASSERT_NE(main->bottom(), nullptr);
    EXPECT_FALSE(main->bottom()->visible);
    // Called directly, because the movies stop without leading on to role creation. The creation
    // screen is no panel, so nowPanel() stays NONE.
    main->showCreate();
    ASSERT_TRUE(driver.shown("CreateRoleWin"));
    EXPECT_EQ(main->nowPanel(), Panels::NONE);
    EXPECT_FALSE(main->bottom()->visible);
}

TEST_F(Root, RoleCreationIgnoresPressesUntilAnyAnswerOrTenSeconds) {
    start();
    enterGame(1005);
    ASSERT_TRUE(driver.waitUntil([&] { return !main->titleShown(); }, 20000));
    main->showCreate();
    ASSERT_TRUE(driver.waitUntil([&] {
        auto* screen = static_cast<CreateRoleWin*>(host->stage().root().findByName("CreateRoleWin"));
        return screen && screen->built();
    }));
    auto creations = [&] {
        // Counts the sent entries that begin with 1005; rfind with position 0 tests only the start
        // of the text.
        return std::count_if(link().sent.begin(), link().sent.end(),
                             [](const std::string& s) { return s.rfind("1005", 0) == 0; });
    };
    // No answer: a second press is ignored until ten seconds have gone.
    link().answerCreate = false;
    driver.tap("startbtn");
    driver.wait(MyButton::kRearmMs);
    driver.tap("startbtn");
    EXPECT_EQ(creations(), 1);
    // The first tap was sent and the second ignored, which leaves one request. Once kBusyMs has
    // passed without an answer the next tap goes through and makes two.
    driver.wait(CreateRoleWin::kBusyMs);
    driver.tap("startbtn");
    EXPECT_EQ(creations(), 2);
    driver.wait(CreateRoleWin::kBusyMs);
    // An answer whose code has no message calls no completion, yet ends the block.
    link().answerCreate = true;
    link().createResult = "";
    driver.tap("startbtn");
    driver.step(2);
    driver.wait(MyButton::kRearmMs);
    // This tap comes only a rearm time after the last one, well inside the ten seconds, so it is
    // sent only because the answer ended the block. Two requests before and two here make four.
    driver.tap("startbtn");
    EXPECT_EQ(creations(), 4);
    EXPECT_TRUE(driver.shown("CreateRoleWin"));
}

TEST_F(Root, TheFormIgnoresLoginWhileItsPassportOrTheServerListItLedToIsOut) {
    start("0000");
    driver.tap("enterButton");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.shown("loginButton"); }));
    auto* form = static_cast<LoginWin*>(host->stage().root().findByName("LoginWin"));
    ASSERT_TRUE(form);
    form->idField().setText("abc");
    form->passwordField().setText("pw1");
    // In this test 1002 asks for the passport and 1001 for the server list.
    auto passports = [&] { return std::count(link().sent.begin(), link().sent.end(), std::string("1002")); };
    auto press = [&] {
        driver.wait(MyButton::kRearmMs);
        driver.tap("loginButton");
        driver.step(2);
    };
    // A refused passport is an answer: the next press asks again.
    link().grantPassport = false;
    press();
    press();
    EXPECT_EQ(passports(), 2);
    // A granted one has asked for the server list; until that answers, presses do nothing.
    link().grantPassport = true;
    link().answerServers = false;
    press();
    // The list request being last proves that the passport was granted, so the next press is held
    // back by the missing list. The count goes from two refused to three and stays there until
    // kBusyMs has passed.
    ASSERT_EQ(link().sent.back(), "1001");
    press();
    EXPECT_EQ(passports(), 3);
    // Ten seconds without an answer end the block.
    driver.wait(LoginWin::kBusyMs);
    press();
    EXPECT_EQ(passports(), 4);
}

// The stored server names the default when the list holds it; otherwise, or
// with none stored, the list's last entry is taken. Each case is a new start-up.
TEST_F(Root, TheDefaultServerIsTheStoredOneWhenListedElseTheLast) {
    start();
    struct Case {
        const char* stored;
        const char* address;
    };
    // The order matters, since stored ids survive the restart: the case with nothing stored must
    // come first. 12 is not among the three servers, so it falls back to the last one, while 2 is
    // found and taken.
    const Case cases[] = {{"", "127.0.0.1:7003"}, {"12", "127.0.0.1:7003"}, {"2", "127.0.0.1:7002"}};
    for (const Case& c : cases) {
        if (*c.stored) main->roledater()->addServerid(c.stored);
        driver.tap("enterButton");
        ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; })) << c.stored;
        EXPECT_EQ(link().connected.back(), c.address) << c.stored;
        // Taking the default records nothing.
        EXPECT_EQ(main->roledater()->getLastServerid(), c.stored);
        main->reStart();
        driver.waitFor("enterButton");
    }
}

// A player with a team keeps the tutorial only on the first map with a stored
// step below 2; every other entry ends it.
TEST_F(Root, TheEntryResumesTheTutorialOnlyOnTheFirstMapBeforeStepTwo) {
    start();
    struct Case {
        int map, step;
        bool overlay;
        int stepAfter;
    };
    // Steps 1 and 0 on map 1 keep the overlay and their stored step. Step 5 is too late, and map 3
    // ends the tutorial even at step 0.
    const Case cases[] = {
        {1, 1, true, 1}, {1, 0, true, 0}, {1, 5, false, RoleDataer::kGuideOver}, {3, 0, false, RoleDataer::kGuideOver}};
    for (const Case& c : cases) {
        // The step and the map are set before each entry, because the entry decides by them. A
        // restart makes a new link, so the map has to be set again every round.
        main->roledater()->reSetGuideStep(c.step);
        link().summaryMap = c.map;
        enterGame(1008);
        ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
        EXPECT_EQ(main->guidewin() != nullptr, c.overlay) << c.map << "/" << c.step;
        EXPECT_EQ(main->roledater()->getGuideStep(), c.stepAfter) << c.map << "/" << c.step;
        main->reStart();
        driver.waitFor("enterButton");
    }
}

TEST_F(Root, ARestartBringsBackTheTitleKeepsTheCoverAndCancelsWhatWasOnItsWay) {
    start();
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    main->setTishiBar("旧的消息", false);
    main->showTishi("弹窗");
    LoadingWin* cover = main->loadingWin();
    // The fixture's links list keeps the old link beside the new one, so this reference can still
    // be read after the restart.
    auto& oldLink = link();
    main->reStart();
    EXPECT_TRUE(oldLink.disposed);
    EXPECT_EQ(main->nowPanel(), Panels::NONE);
    EXPECT_EQ(main->socketWait(), nullptr);
    EXPECT_EQ(main->bottom(), nullptr);
    EXPECT_EQ(main->tishiBar(), nullptr);
    EXPECT_FALSE(driver.shown("TishiWin"));
    driver.waitFor("enterButton");
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(main->loadingWin(), cover);
    EXPECT_EQ(main->loginStep(), 0);
    // The new run logs in again and builds a new main screen and bar.
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    ASSERT_TRUE(main->tishiBar());
    // The same text as before the restart must show again, so the new bar may not remember what
    // the old one was told.
    main->setTishiBar("旧的消息", false);
    EXPECT_TRUE(main->tishiBar()->visible);
}

TEST_F(Root, ARestartWithTheChooserOpenGivesATitleWhoseEnterStartsTheLoginAgain) {
    start();
    driver.tap("enterButton");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.shown("serverFrame"); }));
    driver.tap("serverFrame");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.shown("SeverBanner"); }));
    main->reStart();
    driver.waitFor("enterButton");
    EXPECT_FALSE(main->chooserOpen());
    EXPECT_EQ(host->stage().root().findByName("SeverChooseWin"), nullptr);
    EXPECT_FALSE(driver.shown("serverFrame"));
    EXPECT_EQ(main->loginStep(), 0);
    driver.tap("enterButton");
    ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
    // This is the new link, so its list holds only what was sent since the restart: passport and
    // server list, once each.
    EXPECT_EQ(link().sent, (std::vector<std::string>{"1002", "1001"}));
}

TEST_F(Root, ARestartDuringTheEntryWaitDoesNotEnterTheOldRun) {
    start();
    driver.tap("enterButton");
    ASSERT_TRUE(driver.waitUntil([&] { return main->titleText() == "服务器连接成功"; }));
    link().loginResult = 1008;
    driver.wait(MyButton::kRearmMs);
    driver.tap("enterButton");
    // Restarts while the entry begun by the tap is still pending. The two seconds after it give a
    // leftover of the old run time to act, and it must neither open a panel nor take the title
    // away.
    main->reStart();
    driver.wait(2000);
    EXPECT_EQ(main->nowPanel(), Panels::NONE);
    EXPECT_TRUE(driver.shown("enterButton"));
}

TEST_F(Root, TheErrorAfterEntryChangesNothing) {
    start();
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    EXPECT_TRUE(main->titleText().empty());
}

TEST_F(Root, TheLogoBobsBetweenItsTwoBounds) {
    start();
    Node* logo = host->stage().root().findByName("titleLogo");
    ASSERT_TRUE(logo);
    // The start values lie far outside the stage, so the first frame replaces both. The bounds
    // allow 0.06 for overshoot, and the travel of more than 9.9 shows that the logo really moves
    // between them instead of resting inside.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 500; ++i) {
        host->step();
        lo = std::min(lo, logo->y);
        hi = std::max(hi, logo->y);
    }
    EXPECT_GE(lo, Main::kLogoTop - 0.06);
    EXPECT_LE(hi, Main::kLogoBottom + 0.06);
    EXPECT_GT(hi - lo, 9.9);
}

TEST_F(Root, TheChannelStepMakesItsAdapterBeforeTheGatewayAndTheStoreChannelsHoldItBack) {
    struct Case {
        const char* channel;
        bool aggregator;
        bool store;
    };
    for (const Case c : {Case{"0003", true, false}, Case{"0000", false, false}, Case{"0006", false, true}}) {
        SCOPED_TRACE(c.channel);
        // The lambda shares ownership, so the adapters last as long as channelStep can still call
        // them.
        auto adapters = std::make_shared<ChannelAdapters>();
        std::vector<std::size_t> linksAtStep;
        channelStep = [this, adapters, &linksAtStep](const std::string& channel, std::function<void()> next) {
            linksAtStep.push_back(links.size());
            adapters->prepare(channel, std::move(next));
        };
        // Links of the round before are dropped, so the counts below start at 0 in every case.
        links.clear();
        // Main is made by hand, with a fixed pause after it, because the store channel makes no
        // connection until its adapter reports ready.
        main = &host->stage().root().add<Main>(services());
        main->initMainWin(c.channel);
        driver.wait(500);
        // One entry of value 0 says two things: the step ran exactly once, and no link had been
        // made by then.
        ASSERT_EQ(linksAtStep, std::vector<std::size_t>{0});
        EXPECT_EQ(static_cast<bool>(GameConst::nomalSDK), c.aggregator);
        EXPECT_EQ(static_cast<bool>(GameConst::qbSDK), c.store);
        if (c.store) {
            // No connection until the store adapter says it is ready.
            EXPECT_TRUE(links.empty());
            EXPECT_EQ(main->titleText(), "Qb账户登录中...请稍后");
            GameConst::qbSDK.get()->onInitSuccess("");
        }
        driver.waitFor("enterButton");
        EXPECT_EQ(links.size(), 1u);
        if (c.aggregator) {
            // A restart keeps the one aggregator adapter.
            NomalSdkLink* first = GameConst::nomalSDK.host();
            main->reStart();
            driver.waitFor("enterButton");
            EXPECT_EQ(GameConst::nomalSDK.host(), first);
            // The restart runs the channel step a second time, yet prepare() leaves the existing
            // aggregator adapter in place.
            EXPECT_EQ(linksAtStep.size(), 2u);
        }
        // The root and its adapters go with this run.
        main->disPose();
        main = nullptr;
        // The lambda refers to linksAtStep, a local of this round, so it must be cleared before
        // the round ends.
        channelStep = {};
        host->step();
    }
}

TEST_F(Root, TheAnalyticsAdapterTakesTheChannelLabelAndOnlyADigestOfTheAccount) {
    start("0003");
    ASSERT_NE(main->analytics(), nullptr);
    // Set before the entry, which reports the account. The log must then hold the result of
    // accountIdOf() for this text and nowhere the text itself.
    GameConst::UID = "passport-secret-42";
    enterGame(1008);
    ASSERT_TRUE(driver.waitUntil([&] { return main->nowPanel() == Panels::MAIN; }, 20000));
    // A missing log reads as empty text, so the first search fails with a message instead of the
    // test breaking off on an empty optional.
    const std::string log = files::read(sdk::Services::analytics().file()).value_or("");
    EXPECT_NE(log.find("\"Zeq\""), std::string::npos) << log;
    EXPECT_NE(log.find(AnalyticsSend::accountIdOf("passport-secret-42")), std::string::npos);
    EXPECT_EQ(log.find("passport-secret-42"), std::string::npos);
    EXPECT_NE(log.find("封测一服"), std::string::npos);
    // The back key pauses the reports; nothing else happens on a channel without an exit flow.
    driver.back();
    // The file is read again, because log holds what was written before the back key.
    EXPECT_NE(files::read(sdk::Services::analytics().file()).value_or("").find("pause"), std::string::npos);
    EXPECT_EQ(main->nowPanel(), Panels::MAIN);
}
