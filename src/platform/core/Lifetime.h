#pragma once
// Owners, weak handles and guarded callbacks: the one answer to "is it still there?".
//
// An Owner holds a life token from construction on, so even a constructor can
// hand out handles and callbacks. Ending the owner's life makes every handle read
// as empty and every callback made by whileAlive() a no-op, at once; the memory
// itself may go later.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace orl {

class Timer;

// A weak handle to an Owner-derived object: reads as null once the object's life ended.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::weak_ptr<void> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : life_(other.life()), ptr_(other.raw()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // For conversions only; use get() to reach the object.
    const std::weak_ptr<void>& life() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::weak_ptr<void> life_;
    T* ptr_ = nullptr;
};

class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool alive() const { return life_ != nullptr; }
    std::weak_ptr<void> life() const { return life_; }

    // A weak handle to this object (or to a derived type the caller names).
    template <class T = Owner>
    Handle<T> handle() {
        return Handle<T>(life_, static_cast<T*>(this));
    }

    // Wraps a callback so that it does nothing once this owner's life has ended.
    template <class F>
    auto whileAlive(F f) {
        return [life = std::weak_ptr<void>(life_), f = std::move(f)](auto&&... args) mutable {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    // Subscribes to a signal for as long as this owner lives.
    template <class... Args, class F>
    void listen(Signal<Args...>& signal, F f) {
        keep(signal.connect(whileAlive(std::move(f))));
    }
    void keep(Subscription s) { subscriptions_.push_back(std::move(s)); }

    // A timer that belongs to this owner and ends with it. Not started.
    Timer& makeTimer(double delayMs, int repeatCount, std::function<void()> onTick);
    // Runs fn once after delayMs, unless this owner's life has ended by then.
    void after(double delayMs, std::function<void()> fn);

protected:
    // Stops every timer and listener and empties every handle. Idempotent.
    void endLife();

private:
    std::shared_ptr<int> life_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> oneShots_;
};

}  // namespace orl
