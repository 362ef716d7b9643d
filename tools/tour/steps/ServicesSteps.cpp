// The tour's pictures of the player services: the chat window and the bullet
// comments, settings, announcements, sign-in, mail, the events screen and the
// recharge dialog with its VIP pages, played against the local server in-process
// over the baked assets.

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "StepAssets.h"
#include "Tour.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/AssetPaths.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Clock.h"
#include "platform/display/Fonts.h"
#include "platform/host/HeadlessHost.h"
#include "platform/io/Store.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/services/QiandaoWin.h"
#include "screens/services/ServiceDialogs.h"
#include "screens/services/activity/ActiveMain.h"
#include "screens/services/activity/Activety.h"
#include "screens/services/activity/PricePanel.h"
#include "screens/services/chongzhi/ChongzhiMain.h"
#include "screens/services/youxiang/Youjian.h"
#include "screens/services/youxiang/YouxiangMain.h"
#include "server/core/GameServer.h"
#include "server/features/Seed.h"
#include "uicontrol/MyButton.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

constexpr const char* kKey = "tour-key";

// Resolves the program's own link, then goes up by "..": for /opt/game/bin/tour the result is
// /opt/game/bin/../assets. The path is not shortened, but its parent still names /opt/game, which
// the constructor uses as the installed folder. A link that can't be resolved throws.
fs::path assetsDir() {
    return fs::canonical("/proc/self/exe").parent_path() / ".." / "assets";
}

// Everything one services step needs: the assets, a player logged in to a server in this process,
// and helpers to wait and look things up. Building one sets many GameConst globals and destroying
// it clears the connection, the chat lines and the asset managers, so only one may exist at a
// time.
struct Services {
    tour::Context& ctx;
    // Only the preferences use this frozen calendar. The server runs on the system clock declared
    // further down.
    FixedCalendar calendar{1'800'000'000};
    // Created and owned by the stage, not by this struct.
    orl::game::StandInRoot* root;
    std::unique_ptr<SocketData> data;
    std::unique_ptr<RoleDataer> prefs;
    fs::path scratch;
    server::SystemServerClock clock;
    // The world refers to the clock, the server to the world, and the facade to the network parts.
    // Keep the declarations in this order, so that destruction runs the other way.
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    // Loads textures and packs, fills the XML globals and preferences, then starts a seeded server
    // and logs in. The dialogs and the data they read are ready before the first reply can arrive.
    explicit Services(tour::Context& c) : ctx(c) {
        const fs::path assets = assetsDir();
        fonts::registerFolder(assets / "fonts");
        root = &c.host.stage().root().add<orl::game::StandInRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        AssetLibrary::shared().init(c.host.stage().root());
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        GameConst::roleassetsManager->enqueue(assets / "allrole");
        GameConst::roleassetsManager->enqueue(assets / "bgs");
        bool textures = false, roles = false, effects = false;
        // Three queues load side by side, and each reports progress up to 1. The callbacks refer
        // to the local flags, so all three must finish before this scope is left; the wait below
        // sees to that or throws.
        GameConst::roleassetsManager->loadQueue([&](double r) { textures = r >= 1; });
        GameConst::packassets = std::make_shared<PackManager>();
        GameConst::packassets->enqueue("juese", {assets / "roles"}, 24);
        GameConst::packassets->loadQueue([&](double r) { roles = r >= 1; });
        GameConst::mainpackassets = std::make_shared<PackManager>();
        GameConst::mainpackassets->enqueue("walkinghit", {assets / "roles" / "main"}, 24);
        GameConst::mainpackassets->loadQueue([&](double r) { effects = r >= 1; });
        if (!until([&] { return textures && roles && effects; }, 60))
            throw DriverError("the baked assets did not load");
        GameConst::installedDir = assets.parent_path();
        AssetPaths::setInstalled(assets.parent_path());
        // Each pair joins a global to its file: &GameConst::goodsXml, for instance, gets
        // xml/goods/allgoods.xml. A new table needs only another pair.
        for (auto [slot, file] :
             {std::pair{&GameConst::languageXml, "xml/languagepack.xml"},
              std::pair{&GameConst::goodsXml, "xml/goods/allgoods.xml"},
              std::pair{&GameConst::guankazhanliXml, "xml/guanzhanli/zhanlixianzhi.xml"},
              std::pair{&GameConst::juqingXml, "xml/juqing/juqing.xml"},
              std::pair{&GameConst::mapNamesXml, "xml/map/mapnames.xml"},
              std::pair{&GameConst::activityXml, "xml/activity.xml"},
              std::pair{&GameConst::gonggaoXml, "xml/gonggao.xml"}, std::pair{&GameConst::mapXml, "xml/map/map3.xml"}})
            *slot = XmlDocument::load((assets / file).string());
        data = std::make_unique<SocketData>();
        GameConst::socketData = data->handle<SocketData>();
        // The process id keeps two tours running at once out of each other's files: process 4312
        // uses orl-tour-services-4312. Steps in one process share the name, so each relies on the
        // destructor of the one before to have emptied it.
        scratch = fs::temp_directory_path() / ("orl-tour-services-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        // The preferences stay in memory and the secrets go to a file below scratch, so a run
        // doesn't touch what a real player has stored.
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(),
                                             SecretStore::open(scratch, "orlendia-tour", SecretBackend::File), calendar,
                                             [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();
        prefs->reSetGuideStep(RoleDataer::kGuideOver);
        GameConst::isFirstlogin = false;
        services::registerDialogs();
        // The chat list is global, and the chat step counts its lines, so leftovers would end that
        // wait too early.
        GameConst::talkingArr.clear();

        server::WorldConfig config{"127.0.0.1", 0, (assets / "xml").string()};
        world = std::make_unique<server::World>((scratch / "tour.db").string(), kKey, clock, config);
        // Seeds before the server starts, so the first request already meets a populated world.
        // chatter() later picks its speakers from the roles marked as seeded.
        server::seedWorld(*world, "");
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "tour-device";
        bool connected = false, passport = false;
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(root->life(), root), [](const std::string&) {},
            [&] { connected = true; });
        GameConst::socket.set(*facade);
        if (!until([&] { return connected; })) throw DriverError("the local server did not answer");
        facade->send_Action1002([&] { passport = true; });
        until([&] { return passport; });
        facade->send_Action1004();
        until([&] { return !facade->sid.empty(); });
        std::string created;
        facade->send_Action1005("勇敢远行团", 424, [&](const std::string& t) { created = t; });
        until([&] { return !created.empty(); });
        // A player some way along: a few maps, VIP 3, partners of every tier.
        world->db().run("UPDATE role SET max_map = 6, map = 3, vip = 3, vip_exp = 420, diamonds = 860, gold = 128400");
        // The edit above went past the client, so the summary is fetched again to bring the new
        // values over.
        summary();
    }
    // The client goes before the server, and the server before the world it refers to. The world
    // is closed before its folder is deleted, because tour.db lies in it.
    ~Services() {
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        world.reset();
        GameConst::mainwin.reset();
        GameConst::talkingArr.clear();
        tour_steps::releaseAssetManagers();
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of a destructor.
        fs::remove_all(scratch, ec);
    }
    // Waits in real time, as the replies do, and steps the loop meanwhile. It returns false at the
    // deadline instead of throwing, so a caller that can't go on has to test the result.
    bool until(const std::function<bool()>& pred, int seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            ctx.host.loop().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void summary() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        until([&] { return in; });
    }
    void settle() {
        until([&] { return facade->sendOver(); });
    }
    // The step count is cut to a whole number, so a time below one step passes nothing.
    void run(double ms) { ctx.driver.step(static_cast<int>(ms / Loop::kStepMs)); }
    template <class T>
    T* find(const char* name) {
        // Null means that there is no such node or that it is of another type. That lets a poll
        // call this before the window exists.
        return dynamic_cast<T*>(ctx.host.stage().root().findByName(name));
    }
    MainPanel& mainPanel() {
        // The number is set before the panel is added, so the panel is built with the right one.
        root->panel = 0;
        return root->add<MainPanel>();
    }
    // World chat from the computer-run voices, so that the window and the comments have lines.
    void chatter() {
        const char* lines[] = {"有人一起打龙谷吗？",       "今天签到领了钻石，开心！", "北境狼骑求组队刷试练塔",
                               "新手求带，推图卡在第五章", "竞技场谁在第十名？来战",   "刚充了首充，礼包很划算"};
        int i = 0;
        // Speakers are the seeded roles, and the player is not among them. With fewer than six,
        // fewer lines are written.
        for (const auto& voice : world->db().query("SELECT account_id, name, vip FROM role WHERE seeded = 1")) {
            // There are six texts, so this stops before i++ could read past the array.
            if (i >= 6) break;
            // The values follow the columns: the account, name and VIP come from the query, then
            // the next text and the server's time. The literal 1 is the type of each line.
            world->db().run(
                "INSERT INTO chat_line(type, account_id, name, vip, content, sent_ms) VALUES (1, ?, ?, ?, ?, ?)",
                {voice.i(0), voice.s(1), voice.i(2), std::string(lines[i++]), clock.nowMs()});
        }
    }
};

tour::Register chat("services-chat", 60, [](tour::Context& ctx) {
    Services s(ctx);
    // The lines are in the database before the main panel opens, so they are there for it to
    // fetch.
    s.chatter();
    auto& panel = s.mainPanel();
    // chatter() writes up to six lines, and this waits for six, so the two numbers belong
    // together.
    s.until([&] { return GameConst::talkingArr.size() >= 6; });
    s.run(5200);
    ctx.shot("DanmuWin");
    ctx.driver.tap("qipao1");
    s.run(300);
    ctx.shot("TalkingWin");
    // Closed by hand while the facade and the globals are still up, as the destructor of Services
    // takes those away next.
    panel.disPose();
});

tour::Register dialogs("services-dialogs", 61, [](tour::Context& ctx) {
    Services s(ctx);
    s.mainPanel();
    s.run(300);
    ctx.driver.tap("shezhi");
    s.run(300);
    ctx.shot("ShezhiWin");
    ctx.driver.tap("chakangonggao");
    s.run(300);
    ctx.shot("GonggaoPanel");
    // Two windows are open, the announcements on top of the settings, and their close buttons
    // share a name. Each tap closes one.
    ctx.driver.tap("closebtn");
    ctx.driver.tap("closebtn");
    ctx.driver.tap("record");
    // The window can exist before its contents do, so the wait asks for both. Looking it up anew
    // on each pass covers the time before it is there.
    s.until([&] {
        auto* w = s.find<QiandaoWin>("QiandaoWin");
        return w && w->built();
    });
    s.run(400);
    ctx.shot("QiandaoWin");
    auto* signIn = s.find<QiandaoWin>("QiandaoWin");
    const Rect today = signIn->todayArea();
    // Aims at the middle of today's area: with x 100 and w 80 the touch lands at x 140.
    ctx.driver.tapAt({today.x + today.w / 2, today.y + today.h / 2});
    s.until([&] { return signIn->isSigned(); });
    s.run(300);
    ctx.shot("QiandaoWin-signed");
    ctx.driver.tap("closebtn");
    ctx.driver.tap("youxiang");
    s.until([&] {
        auto* w = s.find<YouxiangMain>("YouxiangMain");
        return w && w->built();
    });
    s.run(300);
    ctx.shot("YouxiangMain");
    // The mail row has no name to tap by, so its bounds are taken and the touch goes to their
    // middle.
    const Rect row = s.find<YouxiangMain>("YouxiangMain")->row(0).boundsIn(nullptr);
    ctx.driver.tapAt({row.x + row.w / 2, row.y + row.h / 2});
    s.settle();
    s.run(300);
    ctx.shot("MessageShow");
});

tour::Register events("services-events", 62, [](tour::Context& ctx) {
    Services s(ctx);
    // Set first, so the events screen finds its own panel number when it is added.
    s.root->panel = 4;
    auto& screen = s.root->add<ActiveMain>();
    // The page is null until the screen has something to show, and the calls below need it.
    s.until([&] { return screen.eventPage() != nullptr; });
    s.run(300);
    ctx.shot("ActiveMain");
    // The pages are turned by calling the screen directly; only the claim below is a touch.
    screen.nextPage();
    s.run(300);
    ctx.shot("ActiveMain-doubling");
    screen.nextPage();
    s.run(300);
    ctx.shot("ActiveMain-recharge-total");
    screen.nextPage();
    s.run(300);
    ctx.shot("ActiveMain-login");
    // The current page is asked for after the turns. A page fetched earlier would not be the login
    // page.
    const Rect claim = screen.eventPage()->row(0).button().boundsIn(nullptr);
    ctx.driver.tapAt({claim.x + claim.w / 2, claim.y + claim.h / 2});
    s.settle();
    s.run(300);
    ctx.shot("ActiveMain-claimed");
    // Three turns led to the login page and five more make eight from the start. Adding or
    // removing an event page shifts this count.
    for (int i = 0; i < 5; ++i) screen.nextPage();
    s.run(300);
    ctx.shot("ActiveMain-vip");
});

tour::Register recharge("services-recharge", 63, [](tour::Context& ctx) {
    Services s(ctx);
    s.mainPanel();
    s.run(300);
    ctx.driver.tap("shopdown");
    s.until([&] {
        auto* w = s.find<ChongzhiMain>("ChongzhiMain");
        return w && w->built();
    });
    s.run(300);
    ctx.shot("ChongzhiMain");
    ctx.driver.tap("chakan");
    s.run(300);
    ctx.shot("VipTequanWin");
    // A button takes no press for half a second after its last one.
    for (int i = 0; i < 3; ++i) {
        ctx.driver.tap("vipPrevious");
        // The button's rest is half a second and this runs 600 ms, so the next press counts. Three
        // presses go with the VIP 3 set in the constructor: from page 3 they lead by 2 and 1 to 0,
        // the page in the last picture.
        s.run(600);
    }
    s.run(300);
    ctx.shot("VipTequanWin-page0");
});

}  // namespace
