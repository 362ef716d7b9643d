#pragma once
// A timer is an object that registers itself with the loop while running and
// unregisters itself when stopped or destroyed.

#include <functional>

namespace orl {

class Loop;

class Timer {
public:
    // repeatCount 0 repeats for ever.
    Timer(double delayMs, int repeatCount, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting a running timer does not reset it.
    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();
    // Takes effect from the next tick on: the next one is due delayMs after the last.
    void setDelay(double delayMs);
    void setRepeatCount(int n) { repeatCount_ = n; }
    void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    bool running() const { return running_; }
    double delay() const { return delay_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }

private:
    friend class Loop;
    void fire();

    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double last_ = 0;  // game time of the start or the last tick
    double due_ = 0;
    std::function<void()> onTick_;
    std::function<void()> onComplete_;
};

}  // namespace orl
