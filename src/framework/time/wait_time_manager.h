#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace quorix {

/// Runs delayed callbacks and routines on a hidden object that survives scene loads, so they go on whatever
/// becomes of the caller. A callback that uses a scene object must therefore hold a `Handle` to it.
class WaitTimeManager {
public:
    class TaskBehaviour : public Component {
    public:
        void OnHide() override { StopAllCoroutines(); }
    };

    /// Calls `callback`, which may be empty, after that many seconds of game time; never in this frame.
    static RoutineHandle WaitTime(float time, Action callback);
    /// Stops the wait and clears the handle.
    static void CancelWait(RoutineHandle& handle);

    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(const RoutineHandle& handle);

private:
    static inline Handle<TaskBehaviour> m_Task;
};

/// The routine behind a delayed callback.
Routine CallAfter(float seconds, Action callback);

}  // namespace quorix
