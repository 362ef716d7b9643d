/*
 * Sets up a session engine over the runtime's transport, writer and reader, connects it, and packs
 * each action's keys and callbacks into a request for it. The server address is shared state in
 * GameConst: it is read at construction, overwritten when the connection moves to another server,
 * and restored on disposal.
 */
#include "protocol/socket/GameSocket.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
SessionConfig configFromRegistry(std::function<double()> now) {
    return SessionConfig{GameConst::serverAdd, text::toInt(GameConst::serverip), std::move(now)};
}
}  // namespace

GameSocket::GameSocket(std::function<void(const std::string&)> errorFun, Done successFun)
    : GameSocket(ProtocolRuntime::shared(), GameConst::mainwin, std::move(errorFun), std::move(successFun)) {}

GameSocket::GameSocket(ProtocolRuntime runtime, Handle<MainWin> main, std::function<void(const std::string&)> errorFun,
                       Done successFun, std::function<double()> now)
    : runtime_(runtime), errorFun_(std::move(errorFun)) {
    SessionConfig config = configFromRegistry(std::move(now));
    engine_ =
        std::make_unique<SessionEngine>(runtime_.transport, runtime_.writer, runtime_.reader, std::move(main), config);
    // The error callback is kept rather than moved away, because connetSever passes it on again.
    engine_->connect(config.host, config.port, std::move(successFun), errorFun_);
}

GameSocket::~GameSocket() {
    disPose();
}

void GameSocket::connetSever(const std::string& address, Done successFun) {
    const auto parts = text::split(address, ":");
    const std::string host = text::at(parts, 0);
    const int port = text::intAt(parts, 1);
    // For "gate:7001" this stores "gate" and the text "7001", which configFromRegistry turns back
    // into a number for the next socket built.
    GameConst::serverAdd = host;
    GameConst::serverip = std::to_string(port);
    engine_->connect(host, port, std::move(successFun), errorFun_);
}

void GameSocket::disPose() {
    // The destructor calls this too, so after an explicit disposal the second call must not
    // restore the gateway again.
    if (!alive()) return;
    // Back to the configured gateway, not to a built-in port.
    GameConst::restoreGateway();
    engine_->disPose();
    endLife();
}

void GameSocket::ask(int action, Keys keys, Handler handler, Completion done, bool resendable) {
    Request r;
    r.action = action;
    r.keys = std::move(keys);
    r.handler = std::move(handler);
    r.done = std::move(done);
    r.resendable = resendable;
    engine_->send(std::move(r));
}

}  // namespace orl::game
