#pragma once
// What outlives every protocol facade: the one connection, the request writer
// with its message counter and the reply reader. A restart makes a new facade
// over the same runtime.

#include <memory>

#include "protocol/DataLogic/CNetReader.h"
#include "protocol/DataLogic/CNetWriter.h"
#include "protocol/Network/Transport.h"

namespace orl::game {

struct ProtocolRuntime {
    Transport& transport;
    CNetWriter& writer;
    CNetReader& reader;

    // The runtime of the game: the TCP connection and the writer signed with the
    // key of the settings, read again on each call. Made on first use.
    static ProtocolRuntime& shared();
};

}  // namespace orl::game
