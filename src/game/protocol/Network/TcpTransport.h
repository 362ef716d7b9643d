/*
 * Declares a transport that owns its TCP client and holds the subscriptions that pass the client's
 * events on.
 */
#pragma once
// The game-server connection over the platform's TCP client.

#include <memory>

#include "protocol/Network/Transport.h"

namespace orl {
class TcpClient;
}

namespace orl::game {

class TcpTransport final : public Transport {
public:
    TcpTransport();
    ~TcpTransport() override;

    void connect(const std::string& host, int port) override;
    bool write(const std::vector<std::uint8_t>& bytes) override;
    void close() override;
    bool connected() const override;

private:
    std::unique_ptr<TcpClient> client_;
    // Declared after the client, so that the links are destroyed before it.
    std::vector<Subscription> links_;
};

}  // namespace orl::game
