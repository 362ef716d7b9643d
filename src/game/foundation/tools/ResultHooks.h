#pragma once
// The calls of the result screen's post-battle hooks into the mode screens that
// start fights. Each mode screen fills its own with itself as the owner; once
// the owner's life has ended the hook reads as empty and calling it does nothing.
//
//     ResultHooks::tiantiNeedResend.set(*this, [this] { retry_.askAtNextReset(); });
//     ...
//     ResultHooks::tiantiNeedResend();  // from the result screen

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Lifetime.h"

namespace orl::game {

// A callback that lives no longer than the owner that filled it.
class WeakHook {
public:
    void set(const Owner& owner, std::function<void()> fn) {
        life_ = owner.life();
        fn_ = std::move(fn);
    }
    void clear() {
        life_.reset();
        fn_ = nullptr;
    }
    explicit operator bool() const { return fn_ && !life_.expired(); }
    void operator()() const {
        if (*this) fn_();
    }

private:
    std::weak_ptr<void> life_;
    std::function<void()> fn_;
};

namespace ResultHooks {

// The dragon valley asks the server for its state again when next reset.
inline WeakHook heilongNeedResend;
// The ladder asks the server for its state again when next reset.
inline WeakHook tiantiNeedResend;
// The trial tower redraws from the floor data it has when next reset.
inline WeakHook shilianNeedReset;

}  // namespace ResultHooks

}  // namespace orl::game
