/// A point in real time by which a wait must end.
#pragma once

#include <chrono>

namespace quorix {

class Deadline {
public:
    explicit Deadline(double seconds) : end_(Clock::now() + Seconds(seconds)) {}

    /// Negative once it has passed.
    double SecondsLeft() const { return Seconds(end_ - Clock::now()).count(); }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    std::chrono::time_point<Clock, Seconds> end_;
};

}  // namespace quorix
