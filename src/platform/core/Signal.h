#pragma once
// A list of receivers for one kind of event; each receiver is held by an owning Subscription.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/LiveCounts.h"

namespace orl {

namespace detail {
// A receiver counts as live from its connection until it is ended or freed.
struct SlotBase {
    bool live = true;
    SlotBase() { live::added(live::Kind::Listener); }
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;
    virtual ~SlotBase() { end(); }
    void end() {
        if (!live) return;
        live = false;
        live::removed(live::Kind::Listener);
    }
};
}  // namespace detail

// Ends its receiver when destroyed or reset. Movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (slot_) slot_->end();
        slot_.reset();
    }
    bool connected() const { return slot_ && slot_->live; }

private:
    std::shared_ptr<detail::SlotBase> slot_;
};

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    [[nodiscard]] Subscription connect(Fn fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slots_.push_back(slot);
        return Subscription(slot);
    }

    Signal() = default;
    // A copy shares the receivers but has a life of its own.
    Signal(const Signal& other) : slots_(other.slots_) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            endUnshared();
            slots_ = other.slots_;
        }
        return *this;
    }
    // The receivers that no other signal shares end with it, so that their
    // subscriptions read as ended: something that outlives the signal (a client
    // pumped by a loop that is gone) then knows to connect anew.
    ~Signal() { endUnshared(); }

    // Receivers added during dispatch wait for the next one; receivers ended during
    // dispatch are not called. An error in one receiver is logged and ends only that call.
    // A receiver may destroy the signal itself (closing the object that owns it):
    // dispatch then stops.
    void emit(Args... args) {
        auto copy = slots_;
        const std::weak_ptr<int> alive = life_;
        for (auto& slot : copy) {
            if (alive.expired()) return;
            if (slot->live) guarded("event receiver", [&] { slot->fn(args...); });
        }
        if (!alive.expired()) prune();
    }

    bool empty() const {
        for (auto& slot : slots_)
            if (slot->live) return false;
        return true;
    }

private:
    struct Slot : detail::SlotBase {
        Fn fn;
    };
    void endUnshared() {
        // Held here and by its subscription only; a copy of this signal, or a
        // dispatch running on it, holds one more.
        constexpr long kSignalAndSubscription = 2;
        for (auto& slot : slots_)
            if (slot.use_count() <= kSignalAndSubscription) slot->end();
    }
    void prune() {
        std::erase_if(slots_, [](const auto& s) { return !s->live; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace orl
