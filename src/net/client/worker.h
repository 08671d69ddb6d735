/// Threads for blocking calls, and the registry that ends them all when the game quits.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace quorix {

/// A shared handle to one thread; empty when default-constructed. The last handle stops and joins it.
class Worker {
public:
    Worker() = default;
    /// Starts the thread. An exception ends `body` and is logged.
    explicit Worker(std::function<void()> body);

    explicit operator bool() const { return thread_ != nullptr; }
    bool operator==(const Worker&) const = default;

    /// Cancels the server call or pause that the worker is in and all its later ones. Returns at once.
    void Abort() const;
    bool IsRunning() const;
    void Join() const;
    /// False when the worker is still running after that many real seconds.
    bool JoinFor(double seconds) const;

    /// Of the calling thread's worker; never stopped on any other thread.
    static std::stop_token StopToken();
    static bool IsAborted();
    /// Pauses the calling worker. False when it was aborted.
    static bool Pause(double seconds);

private:
    struct Thread;
    std::shared_ptr<Thread> thread_;
};

/// Inherited by GameData. May be used from any thread, except that only the main thread closes it.
class WorkerRegistry {
public:
    static constexpr double kQuitWaitSeconds = 3;

    /// Starts a worker and registers it.
    static Worker StartWorker(std::function<void()> body);
    /// Ignores an empty worker and one that is registered already.
    static void SaveThread(const Worker& thread);
    /// Gives the saves under way, and one repeat of the failed ones, kQuitWaitSeconds to be confirmed.
    /// Then aborts and joins every worker; no result of an aborted one is applied.
    static void CloseAllThread();
    /// False when some worker is still running after that many real seconds.
    static bool WaitForAllThreads(double seconds);
};

}  // namespace quorix
