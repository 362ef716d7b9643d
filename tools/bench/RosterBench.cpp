// The partner roster with 70 partners, filled by the real local server over
// loopback, timed while a finger drags its list up and down: strokes of the
// list's height that recycle rows as they pass its ends.

#include <chrono>
#include <thread>

#include "FrameBench.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "server/core/GameServer.h"
#include "server/features/Roles.h"

namespace {

using namespace orl;
using namespace orl::game;

constexpr const char* kKey = "bench-key";
constexpr int kPartners = 70;
constexpr std::array kTemplates = {101, 102, 103, 104, 105, 201, 205, 206, 301, 310,
                                   312, 401, 402, 410, 501, 506, 512, 574, 575, 106};
// A stroke: a press low in the list, a move of kStrokeStep a frame, a release.
constexpr Point kStrokeFrom{360, 820};
constexpr int kStrokeFrames = 48;
constexpr double kStrokeStep = 10;
// Strokes one way before turning: enough to pass the far end of 70 rows and back.
constexpr int kStrokesEachWay = 24;

// A role on a local server in this process, and the game's facade talking to it.
struct RosterWorld {
    bench::Scene& scene;
    server::ManualServerClock clock;
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;

    explicit RosterWorld(bench::Scene& s) : scene(s) {
        const std::string tables = (GameConst::installedDir / "assets" / "xml").string();
        world = std::make_unique<server::World>(":memory:", kKey, clock, server::WorldConfig{"127.0.0.1", 0, tables});
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(kKey);
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = "bench-roster";
        bool connected = false;
        facade = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, GameConst::mainwin, [](const std::string&) {},
            [&] { connected = true; });
        GameConst::socket.set(*facade);
        wait([&] { return connected; });
        bool passport = false;
        facade->send_Action1002([&] { passport = true; });
        wait([&] { return passport; });
        facade->send_Action1004();
        wait([&] { return !facade->sid.empty(); });
        std::string created;
        facade->send_Action1005("勇敢远行团", 401, [&](const std::string& t) { created = t; });
        wait([&] { return !created.empty(); });
        auto& db = world->db();
        const std::int64_t account = db.one("SELECT account_id FROM role")->i(0);
        db.run("UPDATE role SET max_map = 14 WHERE account_id = ?", {account});
        for (int k = 1; k < kPartners; ++k)
            server::role::addPartner(db, account, kTemplates[static_cast<std::size_t>(k) % kTemplates.size()],
                                     1 + k % 60, k < 5 ? k + 1 : -1);
        bool in = false;
        facade->send_Action2000([&] { in = true; });
        wait([&] { return in; });
    }
    ~RosterWorld() {
        scene.stage.root().removeChildren();
        GameConst::socket.reset();
        facade.reset();
        server.reset();
    }
    // Replies come in real time while the host's clock is virtual.
    bool wait(const std::function<bool()>& done, int seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            scene.host->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

void roster70(benchmark::State& state) {
    bench::Scene scene;
    GameConst::roledater->reSetGuideStep(RoleDataer::kGuideOver);
    GameConst::isFirstlogin = false;
    RosterWorld world(scene);
    auto& panels = scene.stage.root().add<PartnerPanels>();
    if (!world.wait([&] { return panels.built() && world.facade->sendOver(); }))
        return state.SkipWithError("the roster was not built");
    if (panels.idList().size() != kPartners) return state.SkipWithError("the roster lacks partners");
    HeadlessHost& host = *scene.host;
    bench::frames(state, scene, 120, [&](int frame) {
        const int inStroke = frame % kStrokeFrames;
        const int stroke = frame / kStrokeFrames;
        const double way = (stroke / kStrokesEachWay) % 2 == 0 ? -1 : 1;  // up first: later rows come in
        const Point from{kStrokeFrom.x, way < 0 ? kStrokeFrom.y : kStrokeFrom.y - kStrokeFrames * kStrokeStep};
        const Point at{from.x, from.y + way * kStrokeStep * inStroke};
        if (inStroke == 0)
            host.touchBegin(at);
        else if (inStroke == kStrokeFrames - 1)
            host.touchEnd(at);
        else
            host.touchMove(at);
    });
    state.counters["first_row"] = panels.nowStart();
}

}  // namespace

// Argument 0: the step and the batches; 1: the whole frame, until the GPU is done.
BENCHMARK(roster70)->Name("Frame/roster70")->Unit(benchmark::kMillisecond)->Iterations(600)->Arg(0)->Arg(1);
