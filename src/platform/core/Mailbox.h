#pragma once
// A thread-safe queue of tasks into the loop: any thread posts, the loop runs
// the tasks at its next step. Workers hold it by shared pointer, so posting
// after the loop has gone is harmless (the tasks are simply dropped).

#include <functional>
#include <mutex>
#include <vector>

namespace orl {

class Mailbox {
public:
    // Safe from any thread.
    void post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        if (open_) tasks_.push_back(std::move(fn));
    }
    // Called by the loop's thread: everything posted so far, in order.
    std::vector<std::function<void()>> take() {
        std::lock_guard lock(mutex_);
        return std::move(tasks_);
    }
    // Drops what is queued and refuses later posts (the loop is ending).
    void shut() {
        std::vector<std::function<void()>> dropped;
        std::lock_guard lock(mutex_);
        open_ = false;
        dropped.swap(tasks_);
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    bool open_ = true;
};

}  // namespace orl
