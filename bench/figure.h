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

/// For several figures that come out of one long run: `function()` runs once and calls `Report` for each.
/// An exception counts as a miss.
#define QUORIX_FIGURES(function) \
    [[maybe_unused]] static auto* const kFigures##function = ::quorix::AddFigures(#function, function)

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

/// Prints a figure beside its target.
void Report(const std::string& description, double value, const Target& target);
/// Prints a measurement that has no target, unless the run is a quick one.
void Remark(const std::string& description, double value, const std::string& unit);

/// With `--quick` a benchmark that sets its own length should keep it short.
bool IsQuickRun();

benchmark::internal::Benchmark* AddFigure(const char* name, void (*function)(benchmark::State&),
                                          std::string description, Target target);
benchmark::internal::Benchmark* AddFigures(const char* name, void (*function)());

}  // namespace quorix
