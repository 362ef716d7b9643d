#pragma once
// How a journey that builds its own game root reaches the local server in this
// process: the game pointed at it on loopback, a protocol facade connected over
// TCP, and start-up's passport, login and new role.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "foundation/tools/GameConst.h"
#include "platform/core/Loop.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"

namespace orl::game::test::journey {

// Steps the game until the condition holds; false when time runs out first.
using Until = std::function<bool(const std::function<bool()>&)>;

// Steps the loop until pred holds; the network is real, so the bound is wall time.
inline bool stepUntil(Loop& loop, const std::function<bool()>& pred, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        loop.step();
    }
    return true;
}

// The server over world on a free loopback port, started.
inline std::unique_ptr<server::GameServer> startServer(server::World& world) {
    auto s = std::make_unique<server::GameServer>(world, "127.0.0.1", 0);
    s->start();
    return s;
}

// Points the game at the server and connects a new facade that reports to root.
inline bool connectFacade(std::unique_ptr<GameSocket>& facade, ProtocolRuntime runtime, Handle<MainWin> root,
                          const server::GameServer& server, const Until& until) {
    GameConst::serverAdd = "127.0.0.1";
    GameConst::serverip = std::to_string(server.port());
    auto connected = std::make_shared<bool>(false);
    facade = std::make_unique<GameSocket>(
        runtime, std::move(root), [](const std::string&) {}, [connected] { *connected = true; });
    GameConst::socket.set(*facade);
    return until([&] { return *connected; });
}

// The passport and the game login, as start-up asks for them.
inline bool logIn(GameSocket& facade, const Until& until) {
    auto passport = std::make_shared<bool>(false);
    facade.send_Action1002([passport] { *passport = true; });
    if (!until([&] { return *passport; })) return false;
    facade.send_Action1004();
    return until([&] { return !facade.sid.empty(); });
}

// A new role: the team's name and its first partner.
inline bool createRole(GameSocket& facade, const Until& until) {
    auto created = std::make_shared<std::string>();
    facade.send_Action1005("远行者", 424, [created](const std::string& t) { *created = t; });
    return until([&] { return !created->empty(); });
}

}  // namespace orl::game::test::journey
