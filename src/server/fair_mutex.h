/// A mutex that is handed on in the order in which it was asked for, so that a thread that takes it again
/// and again cannot keep the others waiting: each waits only for those that asked before it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace quorix::server {

class FairMutex {
public:
    /// A place in the queue, which has to outlive the wait for it.
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };

    void lock() {
        Waiter waiter;
        Queue(waiter);
        Wait(waiter);
    }

    /// Takes the mutex if it is free, and otherwise the next place in the queue. Wait may then be called on
    /// any thread.
    void Queue(Waiter& waiter) {
        const std::scoped_lock lock(mutex_);
        if (!held_) {
            held_ = waiter.granted = true;
            return;
        }
        waiters_.push_back(&waiter);
    }

    /// Until the mutex is handed to the waiter.
    void Wait(Waiter& waiter) {
        std::unique_lock lock(mutex_);
        waiter.turn.wait(lock, [&waiter] { return waiter.granted; });
    }

    /// Hands the mutex to the first waiter, if any, and wakes only that one.
    void unlock() {
        const std::scoped_lock lock(mutex_);
        if (waiters_.empty()) {
            held_ = false;
            return;
        }
        Waiter& next = *waiters_.front();
        waiters_.pop_front();
        next.granted = true;
        // Under the lock, since the waiter, and its condition, may be gone as soon as the lock is free.
        next.turn.notify_one();
    }

private:
    std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> waiters_;
};

}  // namespace quorix::server
