#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// A figure is a benchmark with a target:
///
///     void HeadlessStep(benchmark::State& state) { for (auto _ : state) World::Step(kFrame); }
///     QUORIX_FIGURE(HeadlessStep, "Headless step", AtMost(20, "µs"));
///
/// Its value is the wall time of one iteration (units "s", "ms", "µs", "ns") unless it calls `SetFigure`.
/// Google Benchmark's options may follow the macro, such as `->Iterations(1)`.
#define QUORIX_FIGURE(function, description, target)        \
    [[maybe_unused]] static auto* const kFigure##function = \
        ::quorix::AddFigure(#function, function, description, target)

namespace quorix {

struct Target {
    double limit;
    std::string unit;
    bool isMinimum;
};

inline Target AtMost(double limit, std::string unit) {
    return {limit, std::move(unit), false};
}
inline Target AtLeast(double limit, std::string unit) {
    return {limit, std::move(unit), true};
}

/// The measured value, in the target's unit.
void SetFigure(benchmark::State& state, double value);

/// With `--quick` a benchmark that sets its own length should keep it short.
bool IsQuickRun();

benchmark::internal::Benchmark* AddFigure(const char* name, void (*function)(benchmark::State&),
                                          std::string description, Target target);

}  // namespace quorix
