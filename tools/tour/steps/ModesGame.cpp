/*
 * Runs a local server and a real client socket in one process, so screens can be shown with
 * genuine replies. The constructor starts the server on the loopback address, connects, logs in,
 * creates a role and then edits its rows directly. Since the client's model does not see such
 * edits, refreshSummary asks for the player's data again. Every wait goes through one loop that
 * steps the host and leaves real time for the network.
 */
#include "steps/ModesGame.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "foundation/tools/GameConst.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"
#include "server/features/Catalog.h"
#include "server/features/Roles.h"
#include "server/features/Seed.h"

using namespace orl;
using namespace orl::game;

namespace tour {

namespace {
constexpr const char* kKey = "tour-key";
constexpr int kSettleFrames = 20;
}  // namespace

// The reader is built from the writer, so the writer must be declared first. The server is
// declared after the world it runs on, and the facade after the transport, writer and reader it
// uses.
struct ModesGame::Parts {
    server::ManualServerClock clock{1'767'225'600'000};
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    TcpTransport net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    std::int64_t account = 0;
};

// stage_ is declared before parts_, so the assets, GameConst::installedDir and GameConst::mainwin
// are ready when this body uses them.
ModesGame::ModesGame(Context& ctx) : ctx_(ctx), stage_(ctx), parts_(std::make_unique<Parts>()) {
    auto& p = *parts_;
    const std::string tables = (GameConst::installedDir / "assets" / "xml").string();
    p.world = std::make_unique<server::World>(":memory:", kKey, p.clock, server::WorldConfig{"127.0.0.1", 0, tables});
    server::seedWorld(*p.world, "");
    p.server = std::make_unique<server::GameServer>(*p.world, "127.0.0.1", 0);
    p.server->start();
    // The same key was given to the world above, so the client's signatures match what the server
    // expects.
    p.writer.setSigningKey(kKey);
    GameConst::serverAdd = "127.0.0.1";
    // Port 0 lets the system pick a free port, so it is read back after start. serverip carries
    // this port as text, while serverAdd holds the host.
    GameConst::serverip = std::to_string(p.server->port());
    GameConst::UID = "tour-device";
    bool connected = false;
    p.facade = std::make_unique<GameSocket>(
        ProtocolRuntime{p.net, p.writer, p.reader}, GameConst::mainwin, [](const std::string&) {},
        [&] { connected = true; });
    GameConst::socket.set(*p.facade);
    wait([&] { return connected; }, "the connection");
    bool passport = false;
    p.facade->send_Action1002([&] { passport = true; });
    wait([&] { return passport; }, "the passport");
    p.facade->send_Action1004();
    wait([&] { return !p.facade->sid.empty(); }, "the login");
    std::string created;
    p.facade->send_Action1005("勇敢远行团", 401, [&](const std::string& t) { created = t; });
    wait([&] { return !created.empty(); }, "the new role");
    // sql() binds this account number, so it must be known before the first statement below.
    p.account = p.world->db().one("SELECT account_id FROM role WHERE name = ?", {std::string("勇敢远行团")})->i(0);
    // A player some way along: a team of three, a few maps, some money.
    sql("UPDATE role SET max_map = 20, map = 14, gold = 128400, diamonds = 860, vip = 3 WHERE account_id = ?");
    for (int t : {406, 220}) server::role::addPartner(p.world->db(), p.account, t, 30, -1);
    // Three ids in a row give three different slots: 7, 8 and 9 give 1, 2 and 0.
    p.world->db().run("UPDATE partner SET level = 40, slot = (id % 3) WHERE account_id = ?", {p.account});
    refreshSummary();
}

ModesGame::~ModesGame() {
    // Screens go first, then one step lets the host run without them. The socket handle is cleared
    // before its facade is freed, and the server stops while its world still exists.
    root().removeChildren();
    ctx_.host.step();
    GameConst::socket.reset();
    parts_->facade.reset();
    parts_->server.reset();
}

Node& ModesGame::root() {
    return stage_.root();
}

void ModesGame::wait(const std::function<bool()>& done, const char* what, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    // The condition is tested before the clock, so one that already holds returns without a step.
    // The limit is in real seconds, not the host's virtual time.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        ctx_.host.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void ModesGame::settle() {
    // One step comes first, so a request made in the next frame is already out when sendOver is
    // asked.
    ctx_.host.step();
    wait([&] { return parts_->facade->sendOver(); }, "the reply");
    ctx_.host.step(kSettleFrames);
}

void ModesGame::sql(const std::string& statement) {
    parts_->world->db().run(statement, {parts_->account});
}

void ModesGame::refreshSummary() {
    bool in = false;
    parts_->facade->send_Action1008([&] { in = true; });
    wait([&] { return in; }, "the summary");
}

void ModesGame::makeVeteran() {
    constexpr int kTeam = 35;
    constexpr int kLevel = 190;  // where half a day away takes the seeded veteran's team
    auto& p = *parts_;
    const std::string tables = (GameConst::installedDir / "assets" / "xml").string();
    sql("UPDATE role SET max_map = 56, map = 56, gold = 5000000, diamonds = 50000, vip = 6 WHERE account_id = ?");
    p.world->db().run("DELETE FROM partner WHERE account_id = ?", {p.account});
    for (int k = 0; k < kTeam; ++k) {
        // Tiers are taken in turn from 1 to kFlashTier. An empty tier is skipped along with its
        // slot k, so the team can come out smaller than 35.
        const auto& tier = server::catalog::templates(tables, 1 + k % server::catalog::kFlashTier);
        if (tier.empty()) continue;
        server::role::addPartner(p.world->db(), p.account, tier[static_cast<std::size_t>(k) % tier.size()], kLevel, k);
    }
    refreshSummary();
}

std::int64_t ModesGame::account() const {
    return parts_->account;
}

}  // namespace tour
