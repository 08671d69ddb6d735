#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

// The parts of a frame, for `World` and `Component` alone.

namespace quorix {

/// The components that are due for a start or have a per-frame hook, in the order they were shown.
class HookLists {
public:
    static void Enlist(Component& component);
    static void RunStarts();
    static void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    static void RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate); }
    static void RunLateUpdates() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }

private:
    static void Run(Component::FrameHook hook, void (Component::*call)());
};

namespace routines {
RoutineHandle Start(const Component& owner, Routine routine);
void StopAll(const Component& owner);
void ResumeDue();
}  // namespace routines

namespace timed_calls {
/// A negative interval calls only once.
void Add(const Component& owner, float delay, float interval, std::function<void()> call, std::string name);
void Cancel(const Component& owner, std::string_view name);
void RunDue();
}  // namespace timed_calls

void AdvanceTweens();

}  // namespace quorix
