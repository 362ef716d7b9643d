#pragma once
// A registry slot: a weak handle to an object that reads as empty once the object's
// life has ended, seen both as its own class and as the small interface through
// which the lower floors call it. Only the object's own floor, where its class is
// complete, can fill the slot.

#include <memory>
#include <type_traits>

#include "platform/core/Lifetime.h"

namespace orl::game {

template <class T, class Host = T>
class Slot {
public:
    // Fills the slot with obj, an Owner that is a Host and, in the game, a T
    // (a stand-in that is only a Host fills the interface side alone).
    template <class U>
    void set(U& obj) {
        life_ = obj.life();
        if constexpr (std::is_convertible_v<U*, T*>)
            ptr_ = &obj;
        else
            ptr_ = nullptr;
        host_ = &obj;
    }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
        host_ = nullptr;
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    Host* host() const { return life_.expired() ? nullptr : host_; }
    explicit operator bool() const { return host() != nullptr; }
    Handle<T> handle() const { return Handle<T>(life_, get()); }

private:
    std::weak_ptr<void> life_;
    T* ptr_ = nullptr;
    Host* host_ = nullptr;
};

}  // namespace orl::game
