#pragma once
// The request starter: signs the writer's request and hands the payload to its
// road. Given a host, it goes to the TCP connection in a length frame; given
// none, it is fetched over HTTP from the writer's base address by the idle road,
// tagged with the starter's own count.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "protocol/DataLogic/CNetWriter.h"
#include "protocol/Network/HttpRoad.h"

namespace orl::game {

class ExecRequestStarter {
public:
    // Writes one framed request to the connection; false when it was not written.
    using TcpWrite = std::function<bool(const std::vector<std::uint8_t>&)>;

    // Without a road of its own, a request given no host takes the game root's.
    ExecRequestStarter(CNetWriter& writer, TcpWrite tcp, Handle<CDataRequest> http = {});

    // Signs the writer's text and sends it; false when it could not be handed on.
    bool request(const std::string& eventName, const std::string& host = "");
    // Sends a payload signed before, byte for byte, by the same roads.
    bool resend(const std::string& eventName, const std::string& payload, const std::string& host = "");

    // The count of requests started; the first takes 2 as its tag.
    int counter() const { return counter_; }

    // The frame of a payload: its length in four bytes, low byte first, then the payload.
    static std::vector<std::uint8_t> frame(const std::string& payload);

private:
    bool handOn(const std::string& eventName, const std::string& payload, const std::string& host);

    CNetWriter& writer_;
    TcpWrite tcp_;
    Handle<CDataRequest> http_;
    int counter_ = 1;
};

}  // namespace orl::game
