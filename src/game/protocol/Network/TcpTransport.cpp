/*
 * Relays a platform TCP client: connect, write, close and the connected query go straight to it,
 * and its four events are emitted again through the signals inherited from the base.
 */
#include "protocol/Network/TcpTransport.h"

#include "platform/io/Net.h"

namespace orl::game {

TcpTransport::TcpTransport() : client_(std::make_unique<TcpClient>()) {
    links_.push_back(client_->onConnect().connect([this] { connect_.emit(); }));
    links_.push_back(client_->onError().connect([this](const std::string& e) { error_.emit(e); }));
    links_.push_back(client_->onClose().connect([this] { close_.emit(); }));
    links_.push_back(client_->onData().connect([this](const std::vector<std::uint8_t>& d) { data_.emit(d); }));
}

TcpTransport::~TcpTransport() {
    // The slots capture this, so they are dropped before the client and the inherited signals are
    // destroyed.
    links_.clear();
}

void TcpTransport::connect(const std::string& host, int port) {
    client_->connect(host, port);
}
bool TcpTransport::write(const std::vector<std::uint8_t>& bytes) {
    return client_->write(bytes);
}
void TcpTransport::close() {
    client_->close();
}
bool TcpTransport::connected() const {
    return client_->connected();
}

}  // namespace orl::game
