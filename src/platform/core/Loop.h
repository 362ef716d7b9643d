#pragma once
// The one loop of the program: fixed 60 Hz steps of game time, timers, deferred
// tasks, pollers for network and files, the per-frame event and the end-of-frame sweep.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Signal.h"

namespace orl {

class Timer;
class Random;

// Anything whose memory goes at the end of the frame in which it was released.
class Sweepable {
public:
    virtual ~Sweepable() = default;
};

class Loop {
public:
    static constexpr double kStepMs = 1000.0 / 60.0;

    explicit Loop(const Clock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The loop of this thread; there is one per program (and one per test).
    static Loop& current();
    static bool exists();

    // Game time in milliseconds: steps taken × kStepMs.
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    const Clock& clock() const { return clock_; }

    // Runs fn at the next step, never inside the caller. Errors are logged.
    void post(std::function<void()> fn);
    // Like post(), but safe from any thread; worker threads report this way.
    void postFromAnyThread(std::function<void()> fn) { mailbox_->post(std::move(fn)); }
    // The same queue, for a worker that may outlive this loop.
    std::shared_ptr<Mailbox> mailbox() const { return mailbox_; }
    // Called once per step before timers, to pump sockets and file work.
    [[nodiscard]] Subscription addPoller(std::function<void()> fn) { return pollers_.connect(std::move(fn)); }
    // Raised once per step after timers.
    Signal<>& enterFrame() { return enterFrame_; }
    // Raised after the step's frame event, before the sweep.
    Signal<>& afterFrame() { return afterFrame_; }

    // One fixed step.
    void step();
    // Steps as many times as the clock says are due since the last call (at most maxSteps).
    int catchUp(int maxSteps = 6);
    // Milliseconds of clock time until the next step is due (negative when late).
    double untilNextStep() const { return clockBase_ + (frame_ + 1) * kStepMs - clock_.nowMs(); }
    // Steps until pred() holds or maxMs of game time have passed; true when it held.
    bool runUntil(const std::function<bool()>& pred, double maxMs);
    void runFor(double ms);

    void bury(std::unique_ptr<Sweepable> gone) { graveyard_.push_back(std::move(gone)); }
    void sweep();

    Random& random() { return *random_; }

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void runTimers();

    const Clock& clock_;
    double now_ = 0;
    double clockBase_;
    std::uint64_t frame_ = 0;
    std::vector<Timer*> timers_;
    std::vector<std::function<void()>> posted_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    Signal<> pollers_;
    Signal<> enterFrame_;
    Signal<> afterFrame_;
    std::vector<std::unique_ptr<Sweepable>> graveyard_;
    std::unique_ptr<Random> random_;
    Loop* previous_;
};

}  // namespace orl
