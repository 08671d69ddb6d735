#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quorix {

struct RunningRoutine;

/// A function that waits and resumes across frames. It does nothing until it is given to
/// `Component::StartCoroutine` or awaited by another routine, which then waits for its end.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame parent) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine; harmless to keep after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

/// What a routine awaits to let time pass. It always resumes in a later frame.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, bool realTime) : seconds_(seconds), realTime_(realTime) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    float seconds_;
    bool realTime_;
};

inline Wait WaitSeconds(float seconds) {
    return {seconds, false};
}
inline Wait WaitRealSeconds(float seconds) {
    return {seconds, true};
}
inline Wait NextFrame() {
    return {0, true};
}

}  // namespace quorix
