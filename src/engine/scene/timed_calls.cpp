/*
 * Calls functions after a delay in game time, once or repeatedly, on behalf of a component.
 * Cancelling an entry or finishing a single call only clears its owner. `RunDue` skips such
 * entries and removes them after its loop, so a callback may add or cancel calls while it runs.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace quorix {
namespace {

struct TimedCall {
    Handle<const Component> owner;
    double due;
    float interval;
    std::function<void()> call;
    std::string name;

    bool Matches(const Component& component, std::string_view wanted) const {
        // An empty name matches every call of the component.
        return owner == &component && (wanted.empty() || wanted == name);
    }
};

// An entry without an owner is over and waits to be swept.
std::vector<std::unique_ptr<TimedCall>> pending;

}  // namespace

void timed_calls::Add(const Component& owner, float delay, float interval, std::function<void()> call,
                      std::string name) {
    pending.push_back(std::make_unique<TimedCall>(
        TimedCall{&owner, Time::Now() + delay, interval, std::move(call), std::move(name)}));
}

void timed_calls::Cancel(const Component& owner, std::string_view name) {
    for (const auto& entry : pending) {
        if (entry->Matches(owner, name)) entry->owner = nullptr;
    }
}

void timed_calls::RunDue() {
    // The count is fixed up front, so calls added by a callback wait for the next pass.
    for (size_t i = 0, count = pending.size(); i < count; ++i) {
        TimedCall& entry = *pending[i];
        if (!entry.owner || Time::Now() + kTimeTolerance < entry.due) continue;
        if (entry.interval < 0) entry.owner = nullptr;
        // Keeps the rhythm without a burst after a stall: due 1.0 with interval 0.5 moves to 1.5,
        // but at time 3.0 it moves to 3.0 and gives one call in the next pass.
        entry.due = std::max(entry.due + entry.interval, Time::Now());
        Guarded(entry.call);
    }
    std::erase_if(pending, [](const auto& entry) { return !entry->owner; });
}

}  // namespace quorix
