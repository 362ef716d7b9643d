#include "platform/core/Loop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"

namespace orl {

namespace {
thread_local Loop* currentLoop = nullptr;
}

Loop::Loop(const Clock& clock)
    : clock_(clock), clockBase_(clock.nowMs()), random_(std::make_unique<Random>()), previous_(currentLoop) {
    currentLoop = this;
}

Loop::~Loop() {
    mailbox_->shut();
    sweep();
    for (Timer* t : timers_)
        if (t) t->running_ = false;
    currentLoop = previous_;
}

Loop& Loop::current() {
    if (!currentLoop) throw std::logic_error("no loop on this thread");
    return *currentLoop;
}

bool Loop::exists() {
    return currentLoop != nullptr;
}

void Loop::post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void Loop::add(Timer* t) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void Loop::remove(Timer* t) {
    // Removal during the timer pass leaves a hole that the pass skips and clears.
    std::replace(timers_.begin(), timers_.end(), t, static_cast<Timer*>(nullptr));
}

void Loop::runTimers() {
    // Each timer fires at most once per step, in the order they were started.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count && i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (t && t->running_ && t->due_ <= now_ + 1e-9) t->fire();
    }
    std::erase(timers_, nullptr);
}

void Loop::step() {
    // From the frame count, not a running sum: a sum drifts by a little more each
    // frame, and after a long run a timer's due time or runFor's end falls a step late.
    ++frame_;
    now_ = static_cast<double>(frame_) * kStepMs;
    pollers_.emit();
    auto tasks = std::move(posted_);
    posted_.clear();
    for (auto& task : mailbox_->take()) tasks.push_back(std::move(task));
    for (auto& task : tasks) guarded("posted task", task);
    runTimers();
    enterFrame_.emit();
    afterFrame_.emit();
    sweep();
}

int Loop::catchUp(int maxSteps) {
    const double elapsed = clock_.nowMs() - clockBase_;
    int due = static_cast<int>(elapsed / kStepMs) - static_cast<int>(frame_);
    if (due > maxSteps) {
        // Far behind (a stall or a suspended process): drop the backlog rather than race.
        clockBase_ += (due - maxSteps) * kStepMs;
        due = maxSteps;
    }
    for (int i = 0; i < due; ++i) step();
    return std::max(due, 0);
}

bool Loop::runUntil(const std::function<bool()>& pred, double maxMs) {
    const double end = now_ + maxMs;
    while (!pred()) {
        if (now_ >= end) return false;
        step();
    }
    return true;
}

void Loop::runFor(double ms) {
    const double end = now_ + ms - 1e-9;
    while (now_ < end) step();
}

void Loop::sweep() {
    // Destructors may release more; sweep until nothing is left.
    while (!graveyard_.empty()) {
        auto gone = std::move(graveyard_);
        graveyard_.clear();
        gone.clear();
    }
}

}  // namespace orl
