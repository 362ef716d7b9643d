#pragma once
// The server's sense of time: the wall clock, or a clock that tests advance.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace orl::server {

class ServerClock {
public:
    virtual ~ServerClock() = default;
    // Milliseconds since the epoch.
    virtual std::int64_t nowMs() const = 0;
    std::int64_t nowSeconds() const { return nowMs() / 1000; }
};

class SystemServerClock final : public ServerClock {
public:
    std::int64_t nowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

class ManualServerClock final : public ServerClock {
public:
    explicit ManualServerClock(std::int64_t startMs = 1'700'000'000'000) : now_(startMs) {}
    std::int64_t nowMs() const override { return now_.load(); }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::atomic<std::int64_t> now_;
};

}  // namespace orl::server
