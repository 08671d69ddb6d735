/*
 * Spreads the indices over worker threads that draw from one shared counter, and keeps failures
 * until all workers have ended.
 */
#include "common/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace quorix::content {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    // One slot per index, allocated up front, lets workers record failures without a lock.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // hardware_concurrency may return 0 when it cannot tell. Leaving this block joins the
        // threads, so the failures are complete before they are read.
        std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace quorix::content
