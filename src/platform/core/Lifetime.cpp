#include "platform/core/Lifetime.h"

#include "platform/core/Timer.h"

namespace orl {

Owner::Owner() : life_(std::make_shared<int>(0)) {}

Owner::~Owner() {
    endLife();
}

Timer& Owner::makeTimer(double delayMs, int repeatCount, std::function<void()> onTick) {
    timers_.push_back(std::make_unique<Timer>(delayMs, repeatCount, whileAlive(std::move(onTick))));
    return *timers_.back();
}

void Owner::after(double delayMs, std::function<void()> fn) {
    // Spent one-shots are dropped here; Timer::fire touches no member after its tick,
    // so this is safe even from inside such a tick.
    std::erase_if(oneShots_, [](const auto& t) { return !t->running(); });
    oneShots_.push_back(std::make_unique<Timer>(delayMs, 1, whileAlive(std::move(fn))));
    oneShots_.back()->start();
}

void Owner::endLife() {
    life_.reset();
    for (auto& t : timers_) t->stop();
    for (auto& t : oneShots_) t->stop();
    subscriptions_.clear();
    // Timers may be mid-tick on the stack; they are stopped now and freed with the owner.
}

}  // namespace orl
