#pragma once
// A protocol facade over a hand-driven connection and game root, with a fresh
// writer for each request whose bytes a test states.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "game/protocol/FakeSession.h"
#include "game/protocol/WireBytes.h"
#include "platform/core/Loop.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game::test {

inline constexpr const char* kKey = "K3Y";

struct SocketFixture : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    FakeTransport net;
    FakeMain main;
    CNetWriter writer;
    CNetReader reader{writer};
    SocketData data;
    std::unique_ptr<GameSocket> socket;
    std::string connectError;

    void SetUp() override {
        writer.setSigningKey(kKey);
        GameConst::nowQudao = "0003";
        GameConst::UID = "123456789";
        GameConst::PID = "P00000007";
        GameConst::serverAdd = "127.0.0.1";
        GameConst::serverip = "6389";
        GameConst::socketData = data.handle<SocketData>();
        GameConst::mainwin = main.handle();
        socket = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, main.handle(), [this](const std::string& e) { connectError = e; },
            [] {});
        net.accept();
    }
    void TearDown() override {
        socket.reset();
        GameConst::socketData.reset();
        GameConst::mainwin.reset();
    }
    GameSocket& s() { return *socket; }
    void reply(const ReplyBuilder& b) { net.deliver(framed(b.build())); }
    // Starts over with a new facade and writer, as at the first request of a run.
    void restart() {
        SocketFixture::TearDown();
        writer = CNetWriter();
        writer.setSigningKey(kKey);
        net.written.clear();
        SocketFixture::SetUp();
    }
    // Sends from a fresh start and checks the one frame written against the payload text.
    void expectRequest(int action, const std::function<void()>& send, const std::string& payload) {
        restart();
        send();
        ASSERT_EQ(net.written.size(), 1u) << action;
        std::vector<std::uint8_t> expect;
        putI32(expect, static_cast<std::int32_t>(payload.size()));
        expect.insert(expect.end(), payload.begin(), payload.end());
        EXPECT_EQ(net.written[0], expect) << action << "\n" << net.payload(0);
    }
};

struct RequestCase {
    int action;
    std::function<void()> send;
    const char* payload;
};

}  // namespace orl::game::test
