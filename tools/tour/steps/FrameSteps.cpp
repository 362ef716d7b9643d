// The tour's pictures of the start road and the frame: the launcher's logos and
// first-run copy, then the game root against a local server in this process:
// the title, the login form, the server strip and chooser, both opening movies,
// role creation with a refused name, and over the main screen the notices and
// the server-wait overlay.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Tour.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/ChannelAdapters.h"
#include "frame/CreateRoleWin.h"
#include "frame/Main.h"
#include "frame/MoviePlayer.h"
#include "frame/SeverChooseWin.h"
#include "frame/SockeLoadingWin.h"
#include "platform/core/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextInput.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Module.h"
#include "platform/sdk/Services.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"
#include "shell/ModuleGate.h"
#include "shell/OutMain.h"
#include "uicontrol/MyButton.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

// Two tour steps cover the way from program start to the main screen. The launcher step runs the
// shell alone on a storage folder of its own. The road step builds a StartRoad, which starts a
// seeded server in this process and points a Main at it, then plays one long session in which each
// screen is reached through the one before: title, login, server choice, movies, role creation,
// main screen. Moves that depend on loading or on the network first wait in until(), which throws
// with a description of the screen when time runs out.
constexpr const char* kKey = "tour-frame-key";

// The folder above the one that holds the executable: /work/build/bin/tour gives /work/build, with
// the assets below it.
fs::path buildDir() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

// Binds a loopback socket to port 0, which makes the system choose a port, and reads the choice
// back with getsockname. The result is 0 when either call fails.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

fs::path scratchDir(const std::string& what) {
    auto dir = fs::temp_directory_path() / ("orl-tour-" + what + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the step starts with empty
    // storage, as on a first run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Steps until pred holds; real decoders and a real connection, so wall time bounds it.
void until(tour::Context& ctx, const std::function<bool()>& pred, const std::string& what, int seconds = 90) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        // Looked at only after pred has failed, so a condition that already holds returns without
        // a step, however late it is.
        if (std::chrono::steady_clock::now() > end)
            throw DriverError("waited in vain for " + what + ": " + ctx.driver.describeScreen());
        ctx.host.step();
    }
}

// Starts its load from the constructor, so making one is enough; the outcome comes back through
// the two callbacks handed to the base.
struct BakedAnnouncement : Xmlgeter {
    BakedAnnouncement(Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
        startLoad("assets/xml/gonggao.xml");
    }
};

// The game root against a local server of this process, over the baked assets.
struct StartRoad {
    tour::Context& ctx;
    fs::path build = buildDir();
    fs::path storage = scratchDir("frame");
    server::ManualServerClock clock{1'800'000'000'000};
    // Chosen before the server exists, because the world's config and the server both need the
    // number. Members are initialised in the order of their declaration, so port has to stay above
    // world, and world above server.
    int port = freePort();
    server::World world{":memory:", kKey, clock,
                        server::WorldConfig{"127.0.0.1", port, (build / "assets/xml").string()}};
    server::GameServer server{world, "127.0.0.1", port};
    Main* main = nullptr;

    // By the time Main is created, the signing key is in the environment, the server is running,
    // and the launch, GameConst, path and sdk settings all point at this build and this storage
    // folder.
    explicit StartRoad(tour::Context& c) : ctx(c) {
        ::setenv("ORLENDIA_SIGNING_KEY", kKey, 1);
        fonts::registerFolder(build / "assets/fonts");
        server::seedWorld(world, "");
        server.start();
        // The launch data is shared by the whole process; assigning an empty value drops what was
        // set before.
        GameLaunch::current() = {};
        GameLaunch::current().host = &ctx.host;
        GameLaunch::current().storage = storage;
        GameLaunch::current().installed = build;
        FoundationSettings settings;
        settings.gatewayHost = "127.0.0.1";
        settings.gatewayPort = port;
        settings.installedDir = build;
        settings.storageDir = storage;
        GameConst::configure(settings);
        AssetPaths::setInstalled(build);
        AssetPaths::setStorage(storage);
        sdk::Services::configure(storage);
        MainServices services;
        services.host = &ctx.host;
        services.fileSecrets = true;
        // The lambda captures nothing, so it stays usable after this constructor has returned.
        services.makeLoader = [] {
            return std::make_unique<InitAssetsManager>(false, makePackLoads(), [](auto d, auto f) {
                return std::make_unique<BakedAnnouncement>(std::move(d), std::move(f));
            });
        };
        // Has to come before the next statement, which moves services into Main and leaves nothing
        // dependable behind.
        ChannelAdapters::attach(std::make_shared<ChannelAdapters>(), services);
        main = &ctx.host.stage().root().add<Main>(std::move(services));
        main->setClassicSprite(ctx.host.stage().classic(), 720, 1280);
        main->setHot(false);
    }
    ~StartRoad() {
        // Main goes first, and one more host step runs while the server is still up. Then the
        // server stops, the sdk lets go, and the storage folder is removed last, when its users
        // are gone.
        if (main) main->disPose();
        ctx.host.step();
        server.stop();
        sdk::Services::reset();
        std::error_code ec;
        fs::remove_all(storage, ec);
    }
    // Waits until the control is on screen and then for MyButton::kRearmMs, so two taps in a row
    // through here are at least that far apart and the button can take the second.
    void tap(const std::string& name) {
        until(
            ctx, [&] { return ctx.driver.shown(name); }, name);
        ctx.driver.wait(MyButton::kRearmMs);
        ctx.driver.tap(name);
    }
    void connected() {
        // Compares the whole title, so this literal has to follow the game's text to the letter.
        until(
            ctx, [&] { return main->titleText() == "服务器连接成功"; }, "the server connection");
    }
    void retype(const std::string& field, const std::string& text) {
        ctx.driver.tap(field);
        // The cast is unchecked: field must name a TextInput.
        auto* input = static_cast<TextInput*>(ctx.driver.find(field));
        ctx.driver.press(KeyEvent::End);
        // Deletes backwards from the end, one Backspace for each character and not for each byte:
        // a name of five Chinese characters takes 15 bytes in UTF-8 but five presses. An empty
        // field gets none.
        for (std::size_t n = text::charLength(input->text()); n > 0; --n) ctx.driver.press(KeyEvent::Backspace);
        ctx.driver.type(text);
    }
};

tour::Register launcher("frame-launcher", 5, [](tour::Context& ctx) {
    const fs::path build = buildDir();
    const fs::path storage = scratchDir("launcher");
    fonts::registerFolder(build / "assets/fonts");
    shell::ModuleHolder holder;
    // The update host is a loopback address, so the version check stays on this machine. The step
    // expects it to end in the Stopped phase and allows it 120 seconds.
    auto& out = ctx.host.stage().root().add<shell::OutMain>(
        ctx.host, shell::LaunchConfig{.installed = build, .storage = storage, .updateHost = "127.0.0.1:9"}, holder);
    ctx.driver.wait(500);
    ctx.shot("OutMain-logos");
    until(
        ctx, [&] { return out.status().find("加载进度:") != std::string::npos; }, "the first-run copy");
    ctx.shot("OutMain");
    until(
        ctx, [&] { return out.phase() == shell::OutMain::Phase::Stopped; }, "the version check", 120);
    ctx.shot("OutMain-stopped");
    // The shell is disposed of and the host stepped once before its storage folder is deleted.
    out.disPose();
    ctx.host.step();
    std::error_code ec;
    fs::remove_all(storage, ec);
});

// One road for all steps: the connection of this process serves one loop only.
tour::Register road("frame-start-road", 6, [](tour::Context& ctx) {
    StartRoad road(ctx);
    // Some name that the seeded world already has; typed in at role creation, it brings up the
    // refusal.
    const std::string taken = road.world.db().one("SELECT name FROM role LIMIT 1")->s(0);
    road.main->initMainWin("0000");
    until(
        ctx, [&] { return ctx.driver.shown("enterButton"); }, "the enter button");
    ctx.driver.wait(400);
    ctx.shot("Main-title");
    road.tap("enterButton");
    until(
        ctx, [&] { return ctx.driver.shown("loginButton"); }, "the login form");
    ctx.driver.wait(300);
    ctx.shot("LoginWin");
    ctx.driver.tap("registerButton");
    ctx.driver.wait(MyButton::kRearmMs);
    ctx.shot("LoginWin-register");
    ctx.driver.tap("oneKeyButton");
    ctx.driver.wait(300);
    ctx.shot("LoginWin-filled");
    road.tap("loginButton");
    road.connected();
    ctx.shot("Main-servers");
    // A player who came before: two servers chosen on earlier runs fill the recent strip.
    if (RoleDataer* prefs = GameConst::roledater.get()) {
        prefs->addServerid("3");
        prefs->addServerid("8");
    }
    road.tap("serverFrame");
    until(
        ctx,
        [&] {
            // find gives null until the chooser exists, and built() tells when it is complete; the
            // cast is only reached through once w has been tested.
            auto* w = static_cast<SeverChooseWin*>(ctx.driver.find("SeverChooseWin"));
            return w && w->built();
        },
        "the server chooser");
    ctx.driver.wait(200);
    ctx.shot("SeverChooseWin");
    road.tap("serverFrame");
    road.tap("enterButton");
    until(
        ctx, [&] { return ctx.driver.shown("movie01"); }, "the first movie", 180);
    ctx.driver.wait(1500);
    ctx.shot("MoviePlayer");
    ctx.driver.tap("movie01");
    ctx.driver.tap("movie01");
    MoviePlayer* movie = road.main->movie();
    // Waits for eight pauses but taps away only the first seven, so the eighth is still standing
    // when the shot is taken.
    for (int pause = 0; pause < 8; ++pause) {
        until(
            ctx, [&] { return movie->takingTaps(); }, "a pause");
        if (pause < 7) ctx.driver.tap("movie02");
    }
    ctx.shot("MoviePlayer-second");
    // Carries on from that eighth pause to the end. movie() is asked anew each time, because it
    // turns null once the movie is over; a pointer kept from before would then dangle.
    while (road.main->movie() && road.main->movie()->stage() == 2) {
        until(
            ctx, [&] { return !road.main->movie() || road.main->movie()->takingTaps(); }, "a pause");
        if (road.main->movie()) ctx.driver.tap("movie02");
    }
    until(
        ctx,
        [&] {
            auto* s = static_cast<CreateRoleWin*>(ctx.host.stage().root().findByName("CreateRoleWin"));
            return s && s->built();
        },
        "role creation", 180);
    ctx.driver.wait(600);
    ctx.shot("CreateRoleWin");
    road.retype("roleName", taken);
    road.tap("startbtn");
    until(
        ctx, [&] { return ctx.driver.shown("TishiWin"); }, "the refusal");
    ctx.driver.wait(300);
    ctx.shot("TishiWin");
    // retype clears the refused name first, so the second try sends the new one alone.
    road.retype("roleName", "晨风远行团");
    ctx.driver.wait(2000);
    road.tap("startbtn");
    // Both are needed: the panel number may change before the main screen has been built.
    until(
        ctx, [&] { return road.main->nowPanel() == Panels::MAIN && road.main->mainPanelBuilt(); }, "the main screen");
    ctx.driver.wait(3000);
    // The tutorial's first talk would hide what lies under it.
    if (Node* guide = ctx.host.stage().root().findByName("GuideWin")) guide->disPose();
    ctx.driver.step(2);
    road.main->setTishiBar("玩家 远行者甲 获得了 闪金英雄", true);
    ctx.driver.wait(2500);
    ctx.shot("TishiBar");
    // Two lists of equal length that belong together by position: 1605 goes with 50, 1606 with
    // 2000, and 0 with 300.
    road.main->showGoodsGet({"1605", "1606", "0"}, {"50", "2000", "300"});
    ctx.driver.wait(1300);
    ctx.shot("GoodsGetWin");
    ctx.driver.wait(3000);
    road.main->showSocketWait();
    ctx.driver.wait(1800);
    ctx.shot("SockeLoadingWin");
    // Ends the wait begun by showSocketWait(), so the overlay is not left on when the road is torn
    // down.
    road.main->stopSocketWait();
});

}  // namespace
