#pragma once
// Faults that tests ask of the server's replies: split into small writes, merged
// with the next reply, delayed, cut short, refused (the connection is closed)
// or dropped, or a whole frame whose body is shorter than its fields. Each queued
// fault takes the next reply.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace orl::server {

struct Fault {
    enum class Kind { Split, Merge, Delay, CutShort, Refuse, Drop, ShortBody };
    Kind kind = Kind::Drop;
    int arg = 0;  // Split: bytes to a write; Delay: milliseconds; CutShort, ShortBody: bytes kept
};

class FaultPlan {
public:
    void add(Fault f) {
        std::lock_guard lock(mutex_);
        faults_.push_back(f);
    }
    // Split every reply into writes of n bytes (0 ends it).
    void splitAll(int n) {
        std::lock_guard lock(mutex_);
        splitAll_ = n;
    }
    // Faults queued and not yet taken.
    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return faults_.size();
    }
    std::optional<Fault> take() {
        std::lock_guard lock(mutex_);
        if (!faults_.empty()) {
            Fault f = faults_.front();
            faults_.pop_front();
            return f;
        }
        if (splitAll_ > 0) return Fault{Fault::Kind::Split, splitAll_};
        return std::nullopt;
    }

private:
    std::mutex mutex_;
    std::deque<Fault> faults_;
    int splitAll_ = 0;
};

}  // namespace orl::server
