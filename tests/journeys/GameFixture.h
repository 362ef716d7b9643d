#pragma once
// The whole game on a headless host: the game root over the assets this build
// baked, its real protocol facade over TCP, and the real local server in this
// process on a free loopback port, with the update host beside it. Journeys play
// it by touches through the driver and check the server's own records.

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/Main.h"
#include "journeys/PortReservation.h"
#include "platform/core/Clock.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"
#include "platform/sdk/Services.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "uicontrol/MyButton.h"

namespace orl::game::test {

namespace journey {

inline std::filesystem::path buildDir() {
    const char* b = std::getenv("ORL_BUILD_DIR");
    return b ? std::filesystem::path(b) : std::filesystem::path();
}

// The update host: the baked announcement, as the launcher's host serves it.
class UpdateHost {
public:
    UpdateHost() {
        std::ifstream in(buildDir() / "assets/xml/gonggao.xml", std::ios::binary);
        std::stringstream body;
        body << in.rdbuf();
        server_.Get("/vantrel/gonggao.xml", [text = body.str()](const httplib::Request&, httplib::Response& res) {
            res.set_content(text, "text/xml");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~UpdateHost() {
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace journey

struct GameFixture : ::testing::Test {
    static constexpr const char* kKey = "game-journey-key";
    static constexpr const char* kDevice = "game-journey-device";

    server::ManualServerClock serverClock;
    journey::PortReservation reservedPort;
    const int port = reservedPort.port();
    server::World world{":memory:", kKey, serverClock, server::WorldConfig{"127.0.0.1", port, ORL_CONTENT_DIR "/xml"}};
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<journey::UpdateHost> update;
    std::unique_ptr<HeadlessHost> host = makeHeadlessHost();
    Driver driver{*host};
    FixedCalendar calendar{1'800'000'000};
    std::filesystem::path storage;
    Main* main = nullptr;

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(journey::buildDir() / "assets/roles/juese.lay")) << "the bake has not run";
        ::setenv("ORLENDIA_SIGNING_KEY", kKey, 1);
        server = std::make_unique<server::GameServer>(world, "127.0.0.1", port);
        server->start();
        update = std::make_unique<journey::UpdateHost>();
        storage =
            std::filesystem::temp_directory_path() / ("orl-game-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        sdk::Services::configure(storage);  // as the module's entry does
        FoundationSettings s;
        s.gatewayHost = "127.0.0.1";
        s.gatewayPort = port;
        s.defaultUid = kDevice;
        s.updateHost = s.eventHost = s.timeHost = update->host();
        s.installedDir = journey::buildDir();
        s.storageDir = storage;
        GameConst::configure(s);
        GameConst::installedDir = journey::buildDir();
        GameConst::storageDir = storage;
        AssetPaths::setInstalled(journey::buildDir());
        AssetPaths::setStorage(storage);
        // What the module keeps beside the preferences goes to this game's folder too.
        GameLaunch::current().storage = storage;
    }

    void TearDown() override {
        if (main) main->disPose();
        host->step(2);
        host->close();
        server.reset();
        update.reset();
        GameConst::socketData.reset();
        sdk::Services::configure({});
        GameLaunch::current().storage.clear();
        std::error_code ec;
        std::filesystem::remove_all(storage, ec);
    }

    // A role on the server for this device before the game starts: a returning player.
    void createRole(const std::string& team, int hero = 424) {
        TcpTransport net;
        CNetWriter writer;
        CNetReader reader{writer};
        SocketData model;
        auto before = GameConst::socketData;
        GameConst::socketData = model.handle<SocketData>();
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = std::to_string(port);
        GameConst::UID = kDevice;
        writer.setSigningKey(kKey);
        Loop& loop = host->loop();
        auto wall = [&](const std::function<bool()>& pred) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!pred() && std::chrono::steady_clock::now() < end) {
                loop.step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return pred();
        };
        bool connected = false;
        GameSocket facade(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(), [](const std::string&) {},
            [&] { connected = true; });
        ASSERT_TRUE(wall([&] { return connected; }));
        bool passport = false;
        facade.send_Action1002([&] { passport = true; });
        ASSERT_TRUE(wall([&] { return passport; }));
        facade.send_Action1004();
        ASSERT_TRUE(wall([&] { return !facade.sid.empty(); }));
        std::string created;
        facade.send_Action2120([] {});
        facade.send_Action1005(team, hero, [&](const std::string& t) { created = t; });
        ASSERT_TRUE(wall([&] { return !created.empty(); }));
        ASSERT_EQ(created, "right");
        facade.disPose();
        GameConst::socketData = before;
    }

    // The stored tutorial step of this device before the game starts.
    void storeGuideStep(int step) {
        auto prefs = RoleDataer::openDevice(
            storage, calendar, [] {}, true);
        prefs->reSetGuideStep(step);
    }

    // The game as the launcher starts it, on an aggregator channel (the device credential).
    void start() {
        MainServices s;
        s.host = host.get();
        s.calendar = &calendar;
        s.fileSecrets = true;
        main = &host->stage().root().add<Main>(std::move(s));
        main->setClassicSprite(host->stage().classic(), 720, 1280);
        main->setHot(false);
        main->initMainWin("0003");
    }

    // Steps game time until pred holds. Replies come on wall time from the server's
    // thread, so each frame also lets a little wall time pass; the bound is both,
    // generous in game time: under load the start-up loads take wall time.
    bool until(const std::function<bool()>& pred, double maxGameMs = 300'000, int wallSeconds = 90) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(wallSeconds);
        for (double t = 0; !pred(); t += Loop::kStepMs) {
            if (t > maxGameMs || std::chrono::steady_clock::now() > end) return false;
            host->step();
            // Under the loading cover the pictures decode on worker threads and its
            // watchdog counts game time: there game time keeps to the wall clock.
            const bool loading = main && main->isLoading();
            std::this_thread::sleep_for(loading ? std::chrono::microseconds(static_cast<int>(Loop::kStepMs * 1000))
                                                : std::chrono::microseconds(300));
        }
        return true;
    }
    Node& waitFor(const std::string& name, double maxGameMs = 300'000) {
        if (!until([&] { return driver.shown(name); }, maxGameMs))
            throw DriverError("never shown: " + name + "; on screen: " + driver.describeScreen());
        return driver.require(name);
    }
    // Taps a control once it is shown and takes touches again.
    void tapWhenShown(const std::string& name) {
        waitFor(name);
        driver.wait(MyButton::kRearmMs + Loop::kStepMs);
        driver.tap(name);
    }

    // Title, server strip, enter twice: the login road to the game entry.
    void enter() {
        tapWhenShown("enterButton");
        ASSERT_TRUE(until([&] { return main->titleText() == "服务器连接成功"; })) << main->titleText();
        tapWhenShown("enterButton");
    }

    // The client's gold as the next role summary lands after ask(), read before the
    // income tick can move it: the stopped server clock credits that tick only with a
    // later request. Empty when no summary came.
    std::optional<std::int64_t> goldAsSummaryLands(const std::function<void()>& ask) {
        constexpr int kRoleState = 1008;
        std::optional<std::int64_t> gold;
        auto watch = GameConst::socket.get()->answered().connect([&](int action) {
            if (action == kRoleState && !gold) gold = model().getPlayerGold();
        });
        ask();
        until([&] { return gold.has_value(); });
        return gold;
    }

    int guideStep() const { return main && main->roledater() ? main->roledater()->getGuideStep() : -1; }
    SocketData& model() { return *GameConst::socketData.get(); }
    std::int64_t serverInt(const std::string& column) {
        return world.db().one("SELECT " + column + " FROM role")->i(0);
    }
};

}  // namespace orl::game::test
