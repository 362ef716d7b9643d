// The real client over TCP against the real local server in this process: the
// world, its server on a free port, and a GameSocket connected to it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "game/protocol/FakeSession.h"
#include "platform/core/Loop.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "server/core/GameServer.h"

namespace orl::game::test {

struct RealServerLink : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    orl::server::ManualServerClock serverClock;
    orl::server::World world;
    std::unique_ptr<orl::server::GameServer> server;
    TcpTransport net;
    FakeMain main;
    CNetWriter writer;
    CNetReader reader{writer};
    SocketData data;
    std::unique_ptr<GameSocket> socket;
    bool connected = false;

    RealServerLink(const char* key, orl::server::WorldConfig config)
        : world{":memory:", key, serverClock, std::move(config)}, key_(key) {}

    // Starts the server and connects the client as the device with this credential.
    void connect(const std::string& credential) {
        server = std::make_unique<orl::server::GameServer>(world, "127.0.0.1", 0);
        server->start();
        writer.setSigningKey(key_);
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = std::to_string(server->port());
        GameConst::UID = credential;
        GameConst::socketData = data.handle<SocketData>();
        socket = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, main.handle(), [](const std::string&) {},
            [this] { connected = true; });
        ASSERT_TRUE(until([&] { return connected; }));
    }
    void TearDown() override {
        socket.reset();
        server.reset();
        GameConst::socketData.reset();
    }
    // Steps the loop until pred holds; the network is real, so the bound is wall time.
    bool until(const std::function<bool()>& pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            loop.step();
        }
        return true;
    }

private:
    std::string key_;
};

}  // namespace orl::game::test
