#pragma once
// Sources of time. The loop steps game logic at a fixed 60 Hz; a clock only tells
// it how many steps are due. Tests use a VirtualClock and step as fast as they like.

#include <chrono>
#include <cstdint>

namespace orl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

class MonotonicClock final : public Clock {
public:
    double nowMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
};

class VirtualClock final : public Clock {
public:
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }

private:
    double now_ = 0;
};

// Wall-clock time (seconds since the epoch) as the game reads it; injectable for tests.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual std::int64_t epochSeconds() const = 0;
};

class SystemCalendar final : public Calendar {
public:
    std::int64_t epochSeconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

class FixedCalendar final : public Calendar {
public:
    explicit FixedCalendar(std::int64_t start) : now_(start) {}
    std::int64_t epochSeconds() const override { return now_; }
    void set(std::int64_t s) { now_ = s; }

private:
    std::int64_t now_;
};

}  // namespace orl
