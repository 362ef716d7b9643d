#pragma once
// The game server's state and rules behind the wire: it takes one request
// payload of a connection and gives the reply frame, each request in its own
// transaction, committed before the reply leaves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Actions.h"

namespace orl::server {

class World {
public:
    World(const std::string& dbPath, std::string signingKey, const ServerClock& clock, WorldConfig config);

    // The reply frame to one request payload, or nothing when the request is
    // refused unanswered (bad signature, malformed text).
    std::optional<std::vector<std::uint8_t>> process(Session& session, std::string_view payload);

    Db& db() { return db_; }
    const Credentials& credentials() const { return *credentials_; }
    const WorldConfig& config() const { return config_; }
    const ServerClock& clock() const { return clock_; }

private:
    Db db_;
    std::string key_;
    const ServerClock& clock_;
    WorldConfig config_;
    std::unique_ptr<Credentials> credentials_;
    ActionRegistry registry_;
};

void createSchema(Db& db);

}  // namespace orl::server
