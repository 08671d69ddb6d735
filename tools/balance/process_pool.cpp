/*
 * Runs each job in a forked child, which starts with a copy of the caller's memory, and brings the
 * results back through shared memory with one slot per job. RunInto keeps up to `processes_`
 * children going and starts another when one ends. Once all have succeeded it copies the slots out
 * in the order of their index, whichever job ended first. If one fails it throws, and the other
 * children are killed on the way out.
 */
#include "balance/process_pool.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quorix::balance {
namespace {

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void FailWithErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

class SharedMemory {
public:
    // The mapping is shared because a child's writes to private memory would not reach the parent.
    // A size of zero makes mmap fail, so a run needs at least one job.
    explicit SharedMemory(size_t size)
        : size_(size),
          start_(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (start_ == MAP_FAILED) FailWithErrno("cannot share memory");
    }
    // A copy would unmap the same memory twice.
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(start_, size_); }

    void* At(size_t offset) const { return static_cast<char*>(start_) + offset; }

private:
    size_t size_;
    void* start_;
};

/// The running jobs. Those that are left when it goes are killed.
class Children {
public:
    Children() = default;
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    ~Children() {
        for (const pid_t child : running_) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, nullptr, 0);
        }
    }

    int Count() const { return static_cast<int>(running_.size()); }

    // Returns only in the parent. The child does its work and exits in here, so it never goes on
    // with the caller's loop.
    void Start(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child < 0) FailWithErrno("cannot start a process");
        if (child > 0) {
            running_.insert(child);
            return;
        }
        // The engine logs an exception in a hook and goes on, which would falsify the figures unnoticed.
        const uint64_t exceptions = Log::Count(LogLevel::Exception);
        Guarded(work);
        // Skips destructors and exit handlers, which belong to the parent.
        std::_Exit(Log::Count(LogLevel::Exception) == exceptions ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    /// Whether the next one to end has succeeded.
    bool AwaitOne() {
        int status = 0;
        // Takes whichever child ends first, so the process must have no children besides these.
        const pid_t child = wait(&status);
        if (child < 0) FailWithErrno("cannot wait for a process");
        running_.erase(child);
        // A child killed by a signal has no exit status to read, hence the first test.
        return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

private:
    std::set<pid_t> running_;
};

/// Rewrites one line of a terminal; a log file gets only the finished one.
void ShowProgress(const std::string& title, int done, int count) {
    const bool finished = done == count;
    if (isatty(STDERR_FILENO)) {
        fmt::print(stderr, "\r\033[K{}", finished ? "" : fmt::format("{}: {} of {}", title, done, count));
    } else if (finished) {
        fmt::print(stderr, "{}: {} of {}\n", title, done, count);
    }
}

}  // namespace

void ProcessPool::RunInto(void* results, size_t resultSize, const std::string& title, int count,
                          const RawJob& job) const {
    const SharedMemory shared(resultSize * count);
    Children children;
    // Unwritten output would be copied into each child and might appear twice.
    std::fflush(nullptr);
    // With 5 jobs and 2 processes, jobs 0 and 1 start together, and each one that ends lets the
    // next start.
    for (int started = 0, done = 0; done < count; ++done) {
        ShowProgress(title, done, count);
        for (; started < count && children.Count() < processes_; ++started) {
            children.Start([&] {
                Random::Seed(SeedOf(title, started));
                job(started, shared.At(resultSize * started));
            });
        }
        if (!children.AwaitOne()) throw std::runtime_error(fmt::format("a job of \"{}\" has failed", title));
    }
    ShowProgress(title, count, count);
    std::memcpy(results, shared.At(0), resultSize * count);
}

// Job 7 of "opening" under seed 1 hashes the text "1 opening 7". The product wraps at 64 bits, as
// the hash intends.
uint64_t ProcessPool::SeedOf(const std::string& title, int index) const {
    // FNV-1a, because std::hash differs between platforms.
    constexpr uint64_t kOffset = 0xcbf29ce484222325;
    constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash = kOffset;
    for (const unsigned char byte : fmt::format("{} {} {}", seed_, title, index))
        hash = (hash ^ byte) * kPrime;
    return hash;
}

}  // namespace quorix::balance
