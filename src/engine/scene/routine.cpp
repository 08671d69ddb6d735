/*
 * Runs coroutines across frames. `Start` runs a routine at once up to its first wait, and
 * `ResumeDue` continues those whose time has come. Awaiting a nested routine only pushes its frame
 * on a stack; the loop in `Resume` runs the innermost frame and goes back to the parent when that
 * one ends. A stopped routine stays listed until `ResumeDue` sweeps it.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace quorix {

/// A started routine with the routines nested in it, innermost last.
struct RunningRoutine {
    RunningRoutine(const Component& starter, Routine routine) : owner(&starter), root(std::move(routine)) {
        Enter(root->frame_);
    }

    void Enter(Routine::Frame frame) {
        // The promise keeps this address, so a `RunningRoutine` must not move; `Start` creates it
        // in place on the heap.
        frame.promise().running = this;
        frames.push_back(frame);
    }

    bool IsDue() const {
        const double now = wakesInRealTime ? Time::RealNow() : Time::Now();
        // The frame check makes even a zero wait, as in `NextFrame`, last until a later frame.
        return waitingSinceFrame != Time::Frame() && now + kTimeTolerance >= wakeTime;
    }

    // Every nested call and return comes back here, so that a stop is noticed between any two of them.
    void Resume() {
        executing = true;
        waiting = false;
        while (!stopped && !waiting && !frames.empty()) {
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (frame.done()) frames.pop_back();
        }
        executing = false;
        // An exception that escaped the root was stored in its promise; `await_resume` throws it
        // again here, inside `Guarded`.
        if (frames.empty()) Guarded([this] { root->await_resume(); });
        if (frames.empty() || stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // A routine that stops itself is still executing and must not be destroyed yet; `Resume`
        // calls `Stop` again once it has suspended.
        if (!executing) root.reset();
    }

    const Component* owner;
    std::optional<Routine> root;
    std::vector<Routine::Frame> frames;
    double wakeTime = 0;
    uint64_t waitingSinceFrame = 0;
    bool wakesInRealTime = false;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;
};

namespace {
std::vector<std::shared_ptr<RunningRoutine>> running;
}

void Routine::await_suspend(Frame parent) const {
    parent.promise().running->Enter(frame_);
}

void Routine::await_resume() const {
    // Throws in the awaiting parent, at its `co_await`, what the nested routine let escape.
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running_.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running_.lock()) routine->Stop();
}

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& routine = *frame.promise().running;
    routine.waiting = true;
    routine.waitingSinceFrame = Time::Frame();
    routine.wakesInRealTime = realTime_;
    routine.wakeTime = (realTime_ ? Time::RealNow() : Time::Now()) + seconds_;
}

RoutineHandle routines::Start(const Component& owner, Routine routine) {
    const auto started = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it runs, so that `StopAll` can reach it during its first stretch.
    running.push_back(started);
    started->Resume();
    return RoutineHandle(started);
}

void routines::StopAll(const Component& owner) {
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->owner == &owner) running[i]->Stop();
    }
}

void routines::ResumeDue() {
    // Indexed because a resumed routine may start others and grow the list. If those are waiting,
    // they began to in this frame and are not due yet.
    for (size_t i = 0; i < running.size(); ++i) {
        RunningRoutine& routine = *running[i];
        if (!routine.stopped && routine.IsDue()) routine.Resume();
    }
    std::erase_if(running, [](const auto& routine) { return routine->stopped; });
}

}  // namespace quorix
