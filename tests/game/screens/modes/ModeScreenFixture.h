#pragma once
// A mode screen over the real protocol facade on a connection that the test
// drives by hand: it records the frames written and delivers the replies the
// test states byte by byte.

#include <memory>
#include <string>
#include <vector>

#include "game/protocol/WireBytes.h"
#include "game/uicontrol/KitFixture.h"
#include "protocol/Network/Transport.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game::test {

class HandConnection final : public Transport {
public:
    void connect(const std::string&, int) override {}
    bool write(const std::vector<std::uint8_t>& bytes) override {
        if (!open) return false;
        written.push_back(bytes);
        return true;
    }
    void close() override { open = false; }
    bool connected() const override { return open; }
    void accept() {
        open = true;
        connect_.emit();
    }
    void deliver(const std::vector<std::uint8_t>& bytes) { data_.emit(bytes); }
    // The payload text of the n-th frame written.
    std::string payload(std::size_t n) const {
        const auto& f = written.at(n);
        return std::string(f.begin() + 4, f.end());
    }

    bool open = false;
    std::vector<std::vector<std::uint8_t>> written;
};

struct ModeScreenFixture : KitFixture {
    HandConnection net;
    CNetWriter writer;
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> socket;

    void SetUp() override {
        KitFixture::SetUp();
        writer.setSigningKey("K3Y");
        socket = std::make_unique<GameSocket>(
            ProtocolRuntime{net, writer, reader}, Handle<MainWin>(main->life(), main), [](const std::string&) {},
            [] {});
        net.accept();
        GameConst::socket.set(*socket);
    }
    void TearDown() override {
        stage.root().removeChildren();
        loop.step();
        GameConst::socket.reset();
        socket.reset();
        KitFixture::TearDown();
    }
    void reply(const ReplyBuilder& b) { net.deliver(framed(b.build())); }
    // How many requests of an action were written.
    int sent(int action) const {
        const std::string key = "ActionId%3D" + std::to_string(action) + "%26";
        int n = 0;
        for (std::size_t i = 0; i < net.written.size(); ++i) n += net.payload(i).find(key) != std::string::npos;
        return n;
    }
    // Plays game time forward in loop steps.
    void play(double ms) {
        for (double t = 0; t < ms; t += Loop::kStepMs) loop.step();
    }
};

}  // namespace orl::game::test
