#pragma once
// How much the game port lets one connection, and all of them, hold: how many
// may be open, how long a request may take to arrive and a quiet connection may
// stay, and how many reply bytes may wait for a client that does not read.

#include <chrono>
#include <cstddef>

namespace orl::server {

struct ConnectionLimits {
    // Connections open at once; one more is closed as soon as it is accepted.
    int maxConnections = 1000;
    // A frame once begun must be whole within this, and while replies are held
    // back for a client that does not read, each write must finish within it.
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(15)};
    // A connection with no login is closed after this long without a whole request
    // (long enough for a player who waits at the title before entering).
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(5)};
    // The same for a logged-in connection: a player may stay on one screen a while.
    std::chrono::milliseconds sessionIdleTimeout{std::chrono::minutes(30)};
    // Reply bytes waiting to be written past which the connection's requests are
    // no longer read until the client has taken some.
    std::size_t replyBacklogBytes = 64 * 1024;
    // The pause before accepting again after the system refused one (out of files).
    std::chrono::milliseconds acceptRetry{100};
};

}  // namespace orl::server
