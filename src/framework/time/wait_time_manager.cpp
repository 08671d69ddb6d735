/*
 * Delays callbacks with routines that all run on one persistent host object.
 */
#include "framework/time/wait_time_manager.h"

#include "engine/scene/game_object.h"

namespace quorix {

Routine CallAfter(float seconds, Action callback) {
    co_await WaitSeconds(seconds);
    if (callback) callback();
}

RoutineHandle WaitTimeManager::WaitTime(float time, Action callback) {
    return StartCoroutine(CallAfter(time, std::move(callback)));
}

void WaitTimeManager::CancelWait(RoutineHandle& handle) {
    // The exchange empties the caller's handle before the stop, so it no longer refers to the
    // stopped wait.
    StopCoroutine(std::exchange(handle, {}));
}

RoutineHandle WaitTimeManager::StartCoroutine(Routine routine) {
    // The host is made on first use and shared by later calls.
    if (!m_Task) {
        GameObject* host = GameObject::Create("WaitTimeManager");
        host->MarkPersistent();
        m_Task = host->AddComponent<TaskBehaviour>();
    }
    return m_Task->StartCoroutine(std::move(routine));
}

void WaitTimeManager::StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}

}  // namespace quorix
