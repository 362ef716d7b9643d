#pragma once
// The gateway and game server on one TCP port: several connections at once,
// each answered once and in order, on one thread of its own, within the limits
// it is given.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "server/core/ConnectionLimits.h"
#include "server/core/Faults.h"
#include "server/core/World.h"

namespace orl::server {

class GameServer {
public:
    // Port 0 takes a free one.
    GameServer(World& world, const std::string& bindHost, int port, ConnectionLimits limits = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void start();  // serves on a thread of its own
    void stop();   // closes the port and every connection; idempotent
    int port() const { return port_; }
    FaultPlan& faults() { return faults_; }
    // Requests answered so far (for tests that wait for the server).
    int answered() const { return answered_.load(); }
    // Connections open now (for tests that wait for the server to close some).
    int connections() const { return connections_.load(); }
    // Accepts the system refused (out of files, say), each followed by a short pause.
    int acceptFailures() const { return acceptFailures_.load(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World& world_;
    int port_ = 0;
    ConnectionLimits limits_;
    FaultPlan faults_;
    std::atomic<int> answered_{0};
    std::atomic<int> connections_{0};
    std::atomic<int> acceptFailures_{0};
    std::thread thread_;
};

}  // namespace orl::server
