/// Runs jobs on several cores. The game's state is static, so each job is a process of its own: it starts
/// from the caller's state and its own seed, and the results do not depend on the number of cores.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace quorix::balance {

class ProcessPool {
public:
    ProcessPool(int processes, uint64_t seed) : processes_(processes), seed_(seed) {}

    /// The results of `job(0)` to `job(count - 1)`. `title` heads the progress line and varies the seeds.
    /// Throws when a job throws, logs an exception or crashes. The caller must have no other thread.
    template <class Job, class Result = std::invoke_result_t<Job, int>>
    std::vector<Result> Run(const std::string& title, int count, const Job& job) const {
        static_assert(std::is_trivially_copyable_v<Result>, "a result crosses processes as bytes");
        std::vector<Result> results(count);
        RunInto(results.data(), sizeof(Result), title, count, [&job](int index, void* place) {
            const Result result = job(index);
            std::memcpy(place, &result, sizeof result);
        });
        return results;
    }

private:
    using RawJob = std::function<void(int index, void* place)>;

    void RunInto(void* results, size_t resultSize, const std::string& title, int count,
                 const RawJob& job) const;
    uint64_t SeedOf(const std::string& title, int index) const;

    int processes_;
    uint64_t seed_;
};

}  // namespace quorix::balance
