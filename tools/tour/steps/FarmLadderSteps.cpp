// The tour's pictures of the farm, the ladder and the ranking boards: each
// screen and dialog over the baked assets, fed by the real local server in this
// process with its seeded neighbours, touched as a player would.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include <unistd.h>

#include "StepAssets.h"
#include "Tour.h"
#include "foundation/date/SocketData.h"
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
#include "screens/farm/FarmMain.h"
#include "screens/farm/guoshiPlace.h"
#include "screens/ladder/TiantiWin.h"
#include "screens/ladder/ZhizunMain.h"
#include "server/core/GameServer.h"
#include "server/features/Fights.h"
#include "server/features/Ranking.h"
#include "server/features/Seed.h"

namespace fs = std::filesystem;
using namespace orl;
using namespace orl::game;

namespace {

// Two tour steps drive the farm, then the ladder and the ranking boards, against a server that
// runs in this process on an in-memory database. ModesWorld loads the assets, seeds and starts
// that server, connects a GameSocket and goes through login and role creation before a step gets
// hold of it. From then on a tap may send requests, so settle() follows and waits for the answers
// before the next tap or shot. Waiting goes through until(), which keeps the host loop stepping.
// Server time moves when a step advances it, and the farm step uses this to let trees grow.
constexpr const char* kKey = "tour-key";
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kDayMs = 24 * kHourMs;

// The game root as far as these screens ask it.
class ModesRoot : public orl::game::StandInRoot {
public:
    ModesRoot() { panel = 8; }
};

// canonical follows links, so a linked binary still finds the assets next to its real folder.
fs::path assetsDir() {
    return fs::canonical("/proc/self/exe").parent_path() / ".." / "assets";
}

// The baked assets, a server with its seeded world, and a logged-in player.
struct ModesWorld {
    tour::Context& ctx;
    FixedCalendar calendar{1'800'000'000};
    ModesRoot* root;
    std::unique_ptr<SocketData> data;
    std::unique_ptr<RoleDataer> prefs;
    fs::path scratch;
    // Near the device's clock, so that times ago read as a player would see them.
    server::ManualServerClock serverClock{server::SystemServerClock().nowMs() - 2 * kDayMs};
    // Built on the clock above and used by the server below, so the three have to stay in this
    // order.
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    // Takes the writer in its initialiser, so writer must stay declared above it.
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    explicit ModesWorld(tour::Context& c) : ctx(c) {
        const fs::path assets = assetsDir();
        fonts::registerFolder(assets / "fonts");
        root = &c.host.stage().root().add<ModesRoot>();
        GameConst::mainwin = Handle<MainWin>(root->life(), root);
        AssetLibrary::shared().init(c.host.stage().root());
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        GameConst::roleassetsManager->enqueue(assets / "allrole");
        GameConst::roleassetsManager->enqueue(assets / "bgs");
        bool textures = false, roles = false;
        GameConst::roleassetsManager->loadQueue([&](double r) { textures = r >= 1; });
        GameConst::packassets = std::make_shared<PackManager>();
        GameConst::packassets->enqueue("juese", {assets / "roles"}, 24);
        GameConst::packassets->loadQueue([&](double r) { roles = r >= 1; });
        // Decoding gets 60 seconds instead of the default ten. The callbacks hold references to
        // the two flags, so both queues must be finished before these locals go.
        if (!until([&] { return textures && roles; }, 60)) throw DriverError("the baked assets did not load");
        GameConst::languageXml = XmlDocument::load((assets / "xml/languagepack.xml").string());
        GameConst::goodsXml = XmlDocument::load((assets / "xml/goods/allgoods.xml").string());

        data = std::make_unique<SocketData>();
        GameConst::socketData = data->handle<SocketData>();
        scratch = fs::temp_directory_path() / ("orl-tour-modes-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        prefs = std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(),
                                             SecretStore::open(scratch, "orlendia-tour", SecretBackend::File), calendar,
                                             [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();
        prefs->reSetGuideStep(RoleDataer::kGuideOver);

        while (server::calendar::hour(serverClock.nowMs()) != 9) serverClock.advance(kHourMs);
        // The database lives in memory and goes away with the World, so each step starts from
        // newly seeded data.
        world = std::make_unique<server::World>(":memory:", kKey, serverClock,
                                                server::WorldConfig{"127.0.0.1", 0, (assets / "xml").string()});
        server::seedWorld(*world, "");
        // Port 0 lets the system pick a free port. The number is read back with port() once the
        // server has started.
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        // Has to be the key that server::World was given, because both sides must sign with the
        // same one.
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        // Despite its name, serverip carries the port number here; the address itself is in
        // serverAdd.
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "tour-device";
        bool connected = false;
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(root->life(), root), [](const std::string&) {},
            [&] { connected = true; });
        GameConst::socket.set(*facade);
        if (!until([&] { return connected; })) throw DriverError("the local server did not answer");
        bool passport = false;
        // The login is a chain in which each request waits for the reply to the one before: the
        // passport, then a session id in sid, then a role, then the login data. Sending them all
        // at once would ask for a role before there is a session to make it in.
        facade->send_Action1002([&] { passport = true; });
        until([&] { return passport; });
        facade->send_Action1004();
        until([&] { return !facade->sid.empty(); });
        std::string created;
        facade->send_Action1005("勇敢远行团", 424, [&](const std::string& t) { created = t; });
        until([&] { return !created.empty(); });
        // There is no WHERE clause, so each row of partner goes to level 60, whoever owns it. It
        // runs after the role has been created and before Action1008 fetches the login data.
        world->db().run("UPDATE partner SET level = 60");  // a team that wins the tour's fights
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        until([&] { return in; });
        // Finds the account by role name alone, so this literal has to stay equal to the name sent
        // with Action1005.
        auto me = world->db().one("SELECT account_id FROM role WHERE name = '勇敢远行团'");
        GameConst::userid = std::to_string(me->i(0));
    }
    ~ModesWorld() {
        // Taken down from the client inwards: the global reference to the facade, the facade, the
        // server, and then the World that the server was built on. net, writer and reader are
        // members and outlive this body, so they still exist while the facade goes.
        GameConst::socket.reset();
        facade.reset();
        server.reset();
        world.reset();
        GameConst::mainwin.reset();
        tour_steps::releaseAssetManagers();
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    // Tests pred before it looks at the clock, so a condition that already holds returns true
    // without a step. On a timeout it returns false and leaves the reaction to the caller.
    bool until(const std::function<bool()>& pred, int seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            ctx.host.loop().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void settle() {
        // The answers come first, the 600 ms after them: a reply may still change the screen or
        // start a movement that would blur the shot.
        until([&] { return facade->engine().outstanding() == 0; });
        run(600);
    }
    void run(double ms) { ctx.driver.step(static_cast<int>(ms / Loop::kStepMs)); }
};

tour::Register farmSteps("farm", 60, [](tour::Context& ctx) {
    ModesWorld w(ctx);
    auto& farm = w.root->add<FarmMain>();
    w.settle();
    // A diamond tree on plot 1, left ripe until a neighbour raided it; wood growing on plot 2.
    ctx.driver.tap("guoshiPlace1");
    w.settle();
    ctx.shot("ZhongzhiPanel");
    ctx.driver.tap("ZhongzhiPanel.row1");
    w.settle();
    // Four hours plus two, six in all: from the ninth hour, set in the constructor, the server's
    // day moves on to the fifteenth.
    w.serverClock.advance(14'400'000 + 2 * kHourMs);
    farm.refreshFarm();
    w.settle();
    ctx.driver.tap("guoshiPlace2");
    w.settle();
    ctx.driver.tap("ZhongzhiPanel.row2");
    w.settle();
    // 754 seconds are 12 minutes 34, so this adds 1:12:34. With the six hours before and at most
    // 23 spent finding the ninth hour, the server's time is still behind the device's, from which
    // two days were taken.
    w.serverClock.advance(kHourMs + 754'000);
    // Advancing the clock changes the server's side alone; the open farm has to ask again to show
    // the new state.
    farm.refreshFarm();
    w.settle();
    ctx.shot("FarmMain");
    ctx.driver.tap("FarmMain.raidedBy");
    w.settle();
    ctx.shot("BeQiangduo");
    ctx.driver.tap("BeQiangduo.close");
    w.settle();
    ctx.driver.tapAt({680, 1150});
    w.settle();
    ctx.shot("QiangduoWin");
    // The card is named after a tree id known only at run time. When no such card is on screen,
    // the tap is left out.
    if (Node* card = ctx.driver.find("FamrViewPanel." + w.data->getTreeId(0))) {
        const Rect b = card->boundsIn(nullptr);
        // Centred across the card but only 40 below its top edge: a card at x 100, y 300 and 200
        // wide is tapped at (200, 340).
        ctx.driver.tapAt({b.x + b.w / 2, b.y + 40});
    }
    w.settle();
    ctx.driver.tapAt({40, 1150});  // the open drawer's handle closes it
    w.settle();
    ctx.shot("FarmMain-visit");
    ctx.driver.tap("FarmMain.help");
    w.settle();
    ctx.shot("WanfaHelpWin-farm");
    farm.disPose();
    w.run(20);
});

tour::Register ladderSteps("ladder", 61, [](tour::Context& ctx) {
    ModesWorld w(ctx);
    auto& ladder = w.root->add<TiantiWin>();
    w.settle();
    ctx.shot("TiantiWin");
    ctx.driver.tap("TiantiWin.sort");
    w.settle();
    ctx.shot("PaihangWin");
    ctx.driver.tap("PaihangWin.close");
    w.settle();
    ctx.driver.tap("TiantiWin.prize");
    w.settle();
    ctx.shot("TintiPriceWin");
    ctx.driver.tap("TintiPriceWin.close");
    w.settle();
    ctx.driver.tap("EnInfoPanel.fight0");  // taken before sending, so the add button shows
    w.settle();
    ladder.disPose();
    w.run(20);
    // The first ladder is disposed of and a new one built, so this screen starts out with the
    // attempt already spent.
    auto& again = w.root->add<TiantiWin>();
    w.settle();
    ctx.driver.tap("TiantiWin.add");
    w.settle();
    ctx.shot("JieguSureWin-ladder");
    ctx.driver.tap("JieguSureWin.close");
    w.settle();
    again.disPose();
    w.run(20);
    auto& boards = w.root->add<ZhizunMain>();
    w.settle();
    ctx.shot("ZhizunMain");
    // Each tap to the right is settled before the next, so the second shot shows the board three
    // places on from the one that ZhizunMain opened with.
    for (int k = 0; k < 3; ++k) {
        ctx.driver.tap("ZhizunMain.right");
        w.settle();
    }
    ctx.shot("ZhizunMain-ladder");
    boards.disPose();
    w.run(20);
});

}  // namespace
