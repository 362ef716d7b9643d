/*
 * Schedules a callback on the current loop. start() registers the timer and sets its due time; the
 * loop's timer pass then calls fire(), which moves the due time on before running the tick. The
 * tick count survives stop() but not reset().
 */
#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Loop.h"

namespace orl {

Timer::Timer(double delayMs, int repeatCount, std::function<void()> onTick)
    : delay_(std::max(delayMs, 0.0)), repeatCount_(repeatCount), onTick_(std::move(onTick)) {
    live::added(live::Kind::Timer);
}

Timer::~Timer() {
    stop();
    live::removed(live::Kind::Timer);
}

void Timer::start() {
    if (running_) return;
    Loop& loop = Loop::current();
    running_ = true;
    last_ = loop.now();
    due_ = last_ + delay_;
    loop.add(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (Loop::exists()) Loop::current().remove(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double delayMs) {
    delay_ = std::max(delayMs, 0.0);
    due_ = last_ + delay_;
}

void Timer::fire() {
    last_ = due_;
    // Counted from the due time, not the present, so lateness does not add up; the half-step
    // floor, about 8.33 ms, moves even a zero delay forward.
    due_ = last_ + std::max(delay_, Loop::kStepMs * 0.5);
    if (count_ < 0x7fffffff) ++count_;
    const bool done = repeatCount_ > 0 && count_ >= repeatCount_;
    if (done) stop();
    // The tick may destroy this timer (its owner released itself), so copy first.
    auto tick = onTick_;
    auto complete = done ? onComplete_ : nullptr;
    if (tick) guarded("timer", tick);
    if (complete) guarded("timer completion", complete);
}

}  // namespace orl
