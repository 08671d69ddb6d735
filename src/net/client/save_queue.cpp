#include "net/client/save_queue.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "net/client/deadline.h"
#include "net/client/worker.h"

namespace quorix {
namespace {

struct QueuedSave {
    Save save;
    Worker worker;
    /// Written by the worker and read once it has ended.
    std::shared_ptr<bool> confirmed = std::make_shared<bool>(false);
};

std::mutex queueMutex;
/// The saves under way, oldest first. They end in this order too.
std::deque<QueuedSave> queue;

/// How to save each failed record again. Main thread only.
std::map<std::string, std::function<void()>> failures;

Worker NewestWorker() {
    const std::scoped_lock lock(queueMutex);
    return queue.empty() ? Worker() : queue.back().worker;
}

std::optional<QueuedSave> TakeEndedSave() {
    const std::scoped_lock lock(queueMutex);
    if (queue.empty() || queue.front().worker.IsRunning()) return std::nullopt;
    QueuedSave ended = std::move(queue.front());
    queue.pop_front();
    return ended;
}

/// Settling a save can start others, as a confirmed payment does, so those are waited for too.
bool SettleAll(const Deadline& deadline) {
    while (!SaveQueue::IsIdle()) {
        const bool ended = NewestWorker().JoinFor(deadline.SecondsLeft());
        SaveQueue::Settle();
        if (!ended) return false;
    }
    return true;
}

}  // namespace

void SaveQueue::Start(Save save) {
    const std::scoped_lock lock(queueMutex);
    const Worker previous = queue.empty() ? Worker() : queue.back().worker;
    QueuedSave queued{.save = std::move(save)};
    queued.worker = WorkerRegistry::StartWorker(
        [previous, send = std::move(queued.save.send), confirmed = queued.confirmed] {
            previous.Join();
            *confirmed = !Worker::IsAborted() && send();
        });
    queue.push_back(std::move(queued));
}

void SaveQueue::Settle() {
    while (const auto ended = TakeEndedSave()) {
        const Save& save = ended->save;
        const bool confirmed = *ended->confirmed;
        if (confirmed && !save.partial) failures.erase(save.record);
        if (!confirmed && save.repeat) failures[save.record] = save.repeat;
        if (save.settled) Guarded([&] { save.settled(confirmed); });
    }
}

void SaveQueue::RepeatFailed() {
    Settle();
    const auto failed = failures;
    for (const auto& [record, repeat] : failed) {
        if (IsUnderWay(record)) continue;
        Guarded(repeat);
        // The record's owner has found nothing to save any more, as with a team that was emptied.
        if (!IsUnderWay(record)) failures.erase(record);
    }
}

bool SaveQueue::Flush(double seconds) {
    const Deadline deadline(seconds);
    if (!SettleAll(deadline)) return false;
    RepeatFailed();
    return SettleAll(deadline) && !HasFailures();
}

void SaveQueue::Forget() {
    failures.clear();
    const std::scoped_lock lock(queueMutex);
    queue.clear();
}

bool SaveQueue::IsUnderWay(const std::string& record) {
    const std::scoped_lock lock(queueMutex);
    return std::ranges::any_of(queue, [&](const QueuedSave& queued) { return queued.save.record == record; });
}

bool SaveQueue::IsIdle() {
    return !NewestWorker();
}

bool SaveQueue::HasFailures() {
    return !failures.empty();
}

}  // namespace quorix
