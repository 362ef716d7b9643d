#include "protocol/socket/ProtocolRuntime.h"

#include "platform/core/Log.h"
#include "protocol/DataLogic/SigningKey.h"
#include "protocol/Network/TcpTransport.h"

namespace orl::game {

ProtocolRuntime& ProtocolRuntime::shared() {
    static TcpTransport transport;
    static CNetReader reader(CNetWriter::getInstance());
    static ProtocolRuntime runtime{transport, CNetWriter::getInstance(), reader};
    // The key as the settings hold it when a game connects, not when the first one
    // did: a later game in the same process may have been given another.
    std::string key = loadSigningKey();
    if (key.empty()) log::warn("no request-signing key is set: the game server will refuse every request");
    CNetWriter::getInstance().setSigningKey(std::move(key));
    return runtime;
}

}  // namespace orl::game
