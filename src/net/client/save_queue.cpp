#include "net/client/save_queue.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "net/client/deadline.h"
#include "net/client/worker.h"

namespace quorix {
namespace {

using SaveId = std::uint64_t;

struct QueuedSave {
    SaveId id = 0;
    Save save;
    Worker worker;
    /// Written by the worker and read once it has ended.
    std::shared_ptr<bool> confirmed = std::make_shared<bool>(false);
};

struct HeldSave {
    SaveId id = 0;
    Save save;
};

/// What waits for a grant: the saves of a record, or a step of the record's owner.
struct Wait {
    SaveId grant = 0;
    std::string grantRecord;
    /// Only a whole save of the grant's record that is confirmed can stand for the grant now.
    bool needsWholeSave = false;
    std::string heldRecord;
    std::function<void()> then;
};

std::mutex queueMutex;
/// The saves under way, oldest first. They end in this order too.
std::deque<QueuedSave> queue;
/// Saves of held records, oldest first. They get a worker only once no wait holds their record.
std::deque<HeldSave> held;
std::vector<Wait> waits;
SaveId lastId = 0;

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

bool IsHeldLocked(const std::string& record) {
    return std::ranges::any_of(waits, [&](const Wait& wait) { return wait.heldRecord == record; });
}

void StartLocked(SaveId id, Save save) {
    const Worker previous = queue.empty() ? Worker() : queue.back().worker;
    QueuedSave queued{.id = id, .save = std::move(save)};
    queued.worker = WorkerRegistry::StartWorker(
        [previous, send = std::move(queued.save.send), confirmed = queued.confirmed] {
            previous.Join();
            *confirmed = !Worker::IsAborted() && send();
        });
    queue.push_back(std::move(queued));
}

/// What a wait for `record` waits for now; nothing when that record has nothing unconfirmed.
std::optional<Wait> WaitForGrant(const std::string& record) {
    const auto isOfRecord = [&](const auto& save) { return save.save.record == record; };
    const auto newestHeld = std::ranges::find_if(held.rbegin(), held.rend(), isOfRecord);
    if (newestHeld != held.rend()) return Wait{.grant = newestHeld->id, .grantRecord = record};
    const auto newestQueued = std::ranges::find_if(queue.rbegin(), queue.rend(), isOfRecord);
    if (newestQueued != queue.rend()) return Wait{.grant = newestQueued->id, .grantRecord = record};
    if (failures.contains(record)) return Wait{.grantRecord = record, .needsWholeSave = true};
    return std::nullopt;
}

/// Lets go of what waited for the ended save, in the order in which it was started.
void TakeInOutcome(const QueuedSave& ended, bool confirmed) {
    const std::string& record = ended.save.record;
    const bool grantStands = confirmed && !failures.contains(record);
    const bool wholeConfirmed = confirmed && !ended.save.partial;
    std::vector<std::function<void()>> steps;
    {
        const std::scoped_lock lock(queueMutex);
        std::erase_if(waits, [&](Wait& wait) {
            bool met = false;
            if (wait.grant == ended.id) {
                met = grantStands;
                wait.needsWholeSave = !met;
            } else if (wait.needsWholeSave && wait.grantRecord == record) {
                met = wholeConfirmed;
            }
            if (met && wait.then) steps.push_back(std::move(wait.then));
            return met;
        });
        for (auto save = held.begin(); save != held.end();) {
            if (IsHeldLocked(save->save.record)) {
                ++save;
                continue;
            }
            StartLocked(save->id, std::move(save->save));
            save = held.erase(save);
        }
    }
    for (const auto& step : steps) Guarded(step);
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
    const SaveId id = ++lastId;
    if (IsHeldLocked(save.record)) {
        held.push_back({id, std::move(save)});
    } else {
        StartLocked(id, std::move(save));
    }
}

void SaveQueue::Hold(const std::string& record, const std::string& grantRecord) {
    const std::scoped_lock lock(queueMutex);
    std::optional<Wait> wait = WaitForGrant(grantRecord);
    if (!wait) return;
    wait->heldRecord = record;
    waits.push_back(std::move(*wait));
}

void SaveQueue::WhenConfirmed(const std::string& grantRecord, std::function<void()> then) {
    {
        const std::scoped_lock lock(queueMutex);
        std::optional<Wait> wait = WaitForGrant(grantRecord);
        if (wait) {
            wait->then = std::move(then);
            waits.push_back(std::move(*wait));
            return;
        }
    }
    Guarded(then);
}

void SaveQueue::Settle() {
    while (const auto ended = TakeEndedSave()) {
        const Save& save = ended->save;
        const bool confirmed = *ended->confirmed;
        if (confirmed && !save.partial) failures.erase(save.record);
        if (!confirmed && save.repeat) failures[save.record] = save.repeat;
        if (save.settled) Guarded([&] { save.settled(confirmed); });
        TakeInOutcome(*ended, confirmed);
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
    if (!SettleAll(deadline) || HasFailures()) return false;
    const std::scoped_lock lock(queueMutex);
    return held.empty() && waits.empty();
}

void SaveQueue::Forget() {
    failures.clear();
    const std::scoped_lock lock(queueMutex);
    queue.clear();
    held.clear();
    waits.clear();
}

bool SaveQueue::IsUnderWay(const std::string& record) {
    const std::scoped_lock lock(queueMutex);
    const auto isOfRecord = [&](const auto& queued) { return queued.save.record == record; };
    return std::ranges::any_of(queue, isOfRecord) || std::ranges::any_of(held, isOfRecord);
}

bool SaveQueue::IsIdle() {
    return !NewestWorker();
}

bool SaveQueue::HasFailures() {
    return !failures.empty();
}

std::size_t SaveQueue::Waiting() {
    const std::scoped_lock lock(queueMutex);
    return waits.size();
}

}  // namespace quorix
