#include "net/client/worker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ranges>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "net/client/deadline.h"
#include "net/client/save_queue.h"
#include "net/client/server_channel.h"

namespace quorix {
namespace {

using Seconds = std::chrono::duration<double>;

thread_local std::stop_token currentStopToken;

std::mutex registryMutex;
/// Oldest first.
std::vector<Worker> allThreadList;

void DropEndedWorkers() {
    std::erase_if(allThreadList, [](const Worker& worker) { return !worker.IsRunning(); });
}

std::vector<Worker> RunningWorkers() {
    const std::scoped_lock lock(registryMutex);
    DropEndedWorkers();
    return allThreadList;
}

}  // namespace

struct Worker::Thread {
    explicit Thread(std::function<void()> body)
        : thread([this, body = std::move(body)](std::stop_token token) mutable {
              currentStopToken = std::move(token);
              // What the body has captured goes before anyone learns that it has ended.
              Guarded(std::exchange(body, nullptr));
              const std::scoped_lock lock(mutex);
              running = false;
              ended.notify_all();
          }) {}

    std::mutex mutex;
    std::condition_variable ended;
    bool running = true;
    /// Last, so that it starts after the other members and is joined before they go.
    std::jthread thread;
};

Worker::Worker(std::function<void()> body) : thread_(std::make_shared<Thread>(std::move(body))) {}

void Worker::Abort() const {
    if (thread_) thread_->thread.request_stop();
}

bool Worker::IsRunning() const {
    if (!thread_) return false;
    const std::scoped_lock lock(thread_->mutex);
    return thread_->running;
}

void Worker::Join() const {
    if (!thread_) return;
    std::unique_lock lock(thread_->mutex);
    thread_->ended.wait(lock, [this] { return !thread_->running; });
}

bool Worker::JoinFor(double seconds) const {
    if (!thread_) return true;
    std::unique_lock lock(thread_->mutex);
    return thread_->ended.wait_for(lock, Seconds(seconds), [this] { return !thread_->running; });
}

std::stop_token Worker::StopToken() {
    return currentStopToken;
}

bool Worker::IsAborted() {
    return currentStopToken.stop_requested();
}

bool Worker::Pause(double seconds) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, currentStopToken, Seconds(seconds), [] { return false; });
    return !IsAborted();
}

Worker WorkerRegistry::StartWorker(std::function<void()> body) {
    Worker worker(std::move(body));
    SaveThread(worker);
    return worker;
}

void WorkerRegistry::SaveThread(const Worker& thread) {
    if (!thread) return;
    const std::scoped_lock lock(registryMutex);
    DropEndedWorkers();
    if (std::ranges::find(allThreadList, thread) == allThreadList.end()) allThreadList.push_back(thread);
}

void WorkerRegistry::CloseAllThread() {
    if (!SaveQueue::Flush(kQuitWaitSeconds))
        Log::Warning("Quitting with saves that the server has not confirmed");
    // Several owners close the workers on the way out, and a hung server must not be waited for by each.
    if (!SaveQueue::IsIdle()) ServerChannel::Close();
    // A worker may start another while it ends, hence the loop.
    for (auto workers = RunningWorkers(); !workers.empty(); workers = RunningWorkers()) {
        // Newest first: a queued save must not get its turn because the one before it was cancelled.
        for (const Worker& worker : workers | std::views::reverse) worker.Abort();
        for (const Worker& worker : workers) worker.Join();
    }
    SaveQueue::Forget();
}

bool WorkerRegistry::WaitForAllThreads(double seconds) {
    const Deadline deadline(seconds);
    for (auto workers = RunningWorkers(); !workers.empty(); workers = RunningWorkers()) {
        if (!workers.front().JoinFor(deadline.SecondsLeft())) return false;
    }
    return true;
}

}  // namespace quorix
