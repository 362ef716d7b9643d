// Journeys of the start road, in the game fixture's whole game (the real game
// root and its facade over TCP against the real local server and update host on
// loopback, the baked assets, touches through the real hit test) with the
// channels' own adapters over the channel stand-ins. Each launch() is one start
// of the app over the same storage.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/ChannelAdapters.h"
#include "frame/CreateRoleWin.h"
#include "frame/Main.h"
#include "frame/MoviePlayer.h"
#include "frame/SeverBanner.h"
#include "frame/SeverChooseWin.h"
#include "frame/SockeLoadingWin.h"
#include "journeys/GameFixture.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Text.h"
#include "platform/display/TextInput.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Store.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Texture.h"
#include "platform/sdk/Aggregator.h"
#include "platform/sdk/Services.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"
#include "uicontrol/MyButton.h"

namespace orl::game::test {

namespace fs = std::filesystem;

namespace {
constexpr int kServers = 13;

struct StartJourney : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        server::seedWorld(world, "veteran-credential-1");
    }
    void TearDown() override {
        GameFixture::TearDown();
        main = nullptr;
        sdk::Services::reset();
    }
    // The server again on the same port, after a test took it away.
    void serverUp() {
        server = std::make_unique<server::GameServer>(world, "127.0.0.1", port);
        server->start();
    }

    // One start of the app: the root of a new run over the kept storage, on the
    // channel's own adapters.
    void launch(const std::string& channel) {
        if (main) {
            main->disPose();
            host->step();
            main = nullptr;
        }
        const fs::path build = journey::buildDir();
        GameLaunch::current() = {};
        GameLaunch::current().host = host.get();
        GameLaunch::current().storage = storage;
        GameLaunch::current().installed = build;
        FoundationSettings settings;
        settings.gatewayHost = "127.0.0.1";
        settings.gatewayPort = port;
        settings.updateHost = settings.eventHost = settings.timeHost = update->host();
        settings.installedDir = build;
        settings.storageDir = storage;
        GameConst::configure(settings);
        GameConst::serverName.clear();
        GameConst::serverid = 0;
        AssetPaths::setInstalled(build);
        AssetPaths::setStorage(storage);
        sdk::Services::configure(storage);
        MainServices services;
        services.host = host.get();
        services.fileSecrets = true;
        ChannelAdapters::attach(std::make_shared<ChannelAdapters>(), services);
        main = &host->stage().root().add<Main>(std::move(services));
        main->setClassicSprite(host->stage().classic(), 720, 1280);
        main->setHot(false);
        main->initMainWin(channel);
    }

    // Steps the game until pred holds; the network and the decoders are real, so
    // the bound is wall time, and each frame lets a little of it pass.
    bool until(const std::function<bool()>& pred, int seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host->step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void tapWhenShown(const std::string& name) {
        ASSERT_TRUE(until([&] { return driver.shown(name); })) << name << ": " << driver.describeScreen();
        driver.wait(MyButton::kRearmMs);
        driver.tap(name);
    }
    void retype(const std::string& field, const std::string& text) {
        driver.tap(field);
        auto* input = static_cast<TextInput*>(driver.find(field));
        ASSERT_TRUE(input);
        driver.press(KeyEvent::End);
        for (std::size_t n = text::charLength(input->text()); n > 0; --n) driver.press(KeyEvent::Backspace);
        ASSERT_EQ(input->text(), "");
        driver.type(text);
    }
    // The first touch of enter through to a standing server connection.
    void toServer() {
        ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
        ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
    }
    void gameLogin() {
        ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
        EXPECT_EQ(main->loginStep(), 0);
    }
    // A new player from the first movie to the role-creation screen.
    void throughMovies() {
        ASSERT_TRUE(until([&] { return driver.shown("movie01"); }, 120)) << driver.describeScreen();
        EXPECT_FALSE(main->titleShown());
        driver.tap("movie01");  // to its end
        ASSERT_TRUE(driver.shown("movie01"));
        driver.tap("movie01");  // and away
        ASSERT_TRUE(until([&] { return driver.shown("movie02"); }));
        MoviePlayer* movie = main->movie();
        ASSERT_TRUE(movie);
        // A tap while it plays between pauses does nothing.
        ASSERT_FALSE(movie->takingTaps());
        driver.tap("movie02");
        EXPECT_EQ(movie->pausesPassed(), 0);
        for (std::size_t pause = 0; pause < MoviePlayer::kPauses.size(); ++pause) {
            ASSERT_TRUE(until([&] { return movie->takingTaps(); })) << "pause " << pause;
            EXPECT_EQ(movie->pausesPassed(), static_cast<int>(pause) + 1);
            driver.tap("movie02");
        }
        // The prologue plays by itself and hands over to role creation.
        ASSERT_TRUE(until(
            [&] {
                auto* screen = static_cast<CreateRoleWin*>(host->stage().root().findByName("CreateRoleWin"));
                return screen && screen->built();
            },
            120))
            << driver.describeScreen();
        EXPECT_FALSE(driver.shown("movie02"));
        EXPECT_EQ(main->nowPanel(), Panels::NONE);
    }
    void createRole(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(retype("roleName", name));
        ASSERT_NO_FATAL_FAILURE(tapWhenShown("startbtn"));
    }
    bool onMainScreen() { return main->nowPanel() == Panels::MAIN && main->mainPanelBuilt(); }
    std::string teamOf(const std::string& name) {
        auto row = world.db().one("SELECT name FROM role WHERE name = ?", {name});
        return row ? row->s(0) : "";
    }
    // The channel-0000 form: an id and a password typed in, then login.
    void formLogin(const std::string& id, const std::string& password) {
        ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
        ASSERT_TRUE(until([&] { return driver.shown("loginButton"); })) << driver.describeScreen();
        ASSERT_NO_FATAL_FAILURE(retype("loginId", id));
        ASSERT_NO_FATAL_FAILURE(retype("loginPassword", password));
        driver.tap("loginButton");
        ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
        EXPECT_FALSE(driver.shown("LoginWin"));
    }
};
}  // namespace

TEST_F(StartJourney, ANewPlayerOnTheAggregatorChannelWatchesBothMoviesAndNamesTheTeam) {
    const std::string taken = world.db().one("SELECT name FROM role ORDER BY account_id LIMIT 1")->s(0);
    launch("0003");
    ASSERT_TRUE(until([&] { return driver.shown("enterButton"); })) << main->titleText();
    ASSERT_NO_FATAL_FAILURE(toServer());
    // The aggregator's user logged in; the last of the thirteen servers is taken.
    EXPECT_EQ(sdk::Services::aggregator().calls().front().rfind("init", 0), 0u);
    EXPECT_EQ(GameConst::serverid, kServers);
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_NO_FATAL_FAILURE(throughMovies());
    // A taken name is refused twice over; the screen stays for another try.
    ASSERT_NO_FATAL_FAILURE(createRole(taken));
    ASSERT_TRUE(until([&] { return driver.shown("TishiWin"); }));
    auto* error = static_cast<TextField*>(driver.find("createError"));
    ASSERT_TRUE(error);
    ASSERT_TRUE(until([&] { return error->text() == "名字已存在"; }));
    EXPECT_TRUE(driver.shown("CreateRoleWin"));
    // A new name makes the team and enters the main screen.
    ASSERT_NO_FATAL_FAILURE(createRole("晨风远行团"));
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 60)) << driver.describeScreen();
    EXPECT_FALSE(driver.shown("CreateRoleWin"));
    EXPECT_EQ(teamOf("晨风远行团"), "晨风远行团");
    EXPECT_EQ(GameConst::socketData->getRoleName(), "晨风远行团");
    EXPECT_EQ(main->roledater()->getGuideStep(), 0);
}

TEST_F(StartJourney, TheChooserOfThirteenServersChoosesByTapAndTheNextLaunchDefaultsToIt) {
    launch("0003");
    ASSERT_NO_FATAL_FAILURE(toServer());
    ASSERT_EQ(static_cast<int>(GameConst::socketData->getServerData().size()), kServers);
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("serverFrame"));
    SeverChooseWin* chooser = nullptr;
    ASSERT_TRUE(until([&] {
        chooser = static_cast<SeverChooseWin*>(driver.find("SeverChooseWin"));
        return chooser && chooser->built();
    }));
    ASSERT_EQ(chooser->all().size(), static_cast<std::size_t>(kServers));
    EXPECT_TRUE(chooser->recent().empty());
    auto centre = [](Node& n) { return n.localToGlobal({n.width() / 2, n.height() / 2}); };
    // A drag that starts on server 5 moves the list and chooses nothing.
    SeverBanner& fifth = *chooser->all()[4];
    const Point from = centre(fifth);
    driver.drag(from, {from.x, from.y - 60});
    EXPECT_LT(chooser->list().y, 0);
    EXPECT_TRUE(main->chooserOpen());
    EXPECT_EQ(main->roledater()->getLastServerid(), "");
    // A tap chooses it.
    driver.tapAt(centre(fifth));
    EXPECT_FALSE(main->chooserOpen());
    EXPECT_EQ(main->roledater()->getLastServerid(), "5");
    EXPECT_EQ(GameConst::serverid, 5);
    ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; }));

    // The next start defaults to server 5, and the chooser lists it as recent.
    launch("0003");
    ASSERT_NO_FATAL_FAILURE(toServer());
    EXPECT_EQ(GameConst::serverid, 5);
    ASSERT_EQ(static_cast<int>(GameConst::socketData->getServerData().size()), kServers);
    EXPECT_EQ(GameConst::serverName, GameConst::socketData->getServerData()[4].ServerName);
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("serverFrame"));
    ASSERT_TRUE(until([&] {
        chooser = static_cast<SeverChooseWin*>(driver.find("SeverChooseWin"));
        return chooser && chooser->built();
    }));
    ASSERT_EQ(chooser->recent().size(), 1u);
    EXPECT_EQ(chooser->recent()[0]->server().ID, 5);
}

TEST_F(StartJourney, TheOwnChannelRegistersAndARelaunchIsPrefilledIntoTheSameTeam) {
    launch("0000");
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
    ASSERT_TRUE(until([&] { return driver.shown("registerButton"); })) << driver.describeScreen();
    driver.tap("registerButton");
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("oneKeyButton"));
    auto* id = static_cast<TextInput*>(driver.find("loginId"));
    ASSERT_TRUE(id);
    const std::string account = id->text();
    EXPECT_EQ(account.size(), 8u);
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("loginButton"));
    ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_NO_FATAL_FAILURE(throughMovies());
    ASSERT_NO_FATAL_FAILURE(createRole("自家队伍"));
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 60)) << driver.describeScreen();

    // The next start fills the form from the preferences and enters the same team.
    launch("0000");
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
    ASSERT_TRUE(until([&] { return driver.shown("loginButton"); }));
    EXPECT_EQ(static_cast<TextInput*>(driver.find("loginId"))->text(), account);
    EXPECT_FALSE(static_cast<TextInput*>(driver.find("loginPassword"))->text().empty());
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("loginButton"));
    ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 60)) << driver.describeScreen();
    EXPECT_EQ(GameConst::socketData->getRoleName(), "自家队伍");
    EXPECT_EQ(world.db().one("SELECT COUNT(*) FROM role WHERE name = '自家队伍'")->i(0), 1);
}

TEST_F(StartJourney, ChannelOneLogsInThroughItsSdkAndLeavesThroughItsExitFlow) {
    launch("0001");
    // Before the first enter there is no adapter, and the back key leaves nothing.
    ASSERT_TRUE(until([&] { return driver.shown("enterButton"); }));
    driver.back();
    driver.step(5);
    EXPECT_FALSE(host->quitting());
    ASSERT_NO_FATAL_FAILURE(toServer());
    EXPECT_FALSE(GameConst::UID.empty());
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_TRUE(until([&] { return !main->titleShown(); }, 60));
    driver.back();
    ASSERT_TRUE(until([&] { return host->quitting(); }));
}

TEST_F(StartJourney, ASlowReplyBlocksTouchesAndALostServerLeadsBackToTheTitle) {
    launch("0000");
    ASSERT_NO_FATAL_FAILURE(formLogin("veteran", "veteran-credential-1"));
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 120)) << driver.describeScreen();
    driver.step(5);
    SockeLoadingWin* wait = main->socketWait();
    ASSERT_TRUE(wait);

    // A slow reply: the overlay takes the touches at once and spins after a second.
    server->faults().add({server::Fault::Kind::Delay, 5000});
    GameConst::socket->send_Action2120([] {});
    EXPECT_TRUE(wait->blocking());
    EXPECT_TRUE(wait->contains(host->stage().hitTest({360, 600})));
    EXPECT_FALSE(wait->spinnerShown());
    driver.wait(1100);
    EXPECT_TRUE(wait->spinnerShown());
    EXPECT_THROW(driver.tap("guankaButton"), DriverError);  // covered
    // The bottom bar lies above the overlay and stays touchable.
    EXPECT_NE(host->stage().hitTest({360, 1220}), nullptr);
    EXPECT_FALSE(wait->contains(host->stage().hitTest({360, 1220})));
    ASSERT_TRUE(until([&] { return !wait->blocking(); }));

    // With the server gone, the next request ends on the title with the failure.
    server.reset();
    GameConst::socket->send_Action2120([] {});
    ASSERT_TRUE(until([&] { return main->titleShown() && main->titleText() == "连接服务器失败!"; }, 90))
        << main->titleText() << " " << driver.describeScreen();
    EXPECT_FALSE(driver.shown("enterButton"));

    // The server is back: a new start logs in with the form's kept values.
    serverUp();
    launch("0000");
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("enterButton"));
    ASSERT_NO_FATAL_FAILURE(tapWhenShown("loginButton"));
    ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 120)) << driver.describeScreen();
}

// Once drawn, the start-up's pictures are on the GPU only: what stays in memory is
// the glyph atlas and the few pictures drawn at run time (the start-up's decoded
// pictures came to about 130 MB). A root that is finished takes every node of
// its screens with it.
TEST_F(StartJourney, TheMainScreensPicturesLiveOnTheGpuOnlyAndAFinishedRootLeavesNoNodes) {
    constexpr std::int64_t kKeptInMemory = 8 << 20;
    const std::int64_t nodesBefore = LiveCounts::now().nodes;
    launch("0000");
    ASSERT_NO_FATAL_FAILURE(formLogin("veteran", "veteran-credential-1"));
    ASSERT_NO_FATAL_FAILURE(gameLogin());
    ASSERT_TRUE(until([&] { return onMainScreen(); }, 60)) << driver.describeScreen();
    ASSERT_TRUE(host->draw());
    EXPECT_LT(Texture::heldPixelBytes(), kKeptInMemory);
    EXPECT_GT(host->renderer()->gpuBytes(), kKeptInMemory) << "the pictures are drawn, from the GPU";

    main->disPose();
    host->step();
    main = nullptr;
    EXPECT_EQ(LiveCounts::now().nodes, nodesBefore);
}

}  // namespace orl::game::test
