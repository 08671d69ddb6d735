/// What the benchmarks read off the clock and off the process.
#pragma once

#include <chrono>

namespace quorix {

class MainLoop;
class Window;

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }
    double Seconds() const { return Milliseconds() / 1000; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

/// In the real game this is over long before the start-up screens are, which the manual clock races through.
void FinishPreloading(Window& window);

/// Runs the real loop at its own pace for a while. In percent, for all the threads of the process.
double ShareOfACore(MainLoop& loop);

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace quorix
