#include "figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace quorix {

namespace {

constexpr const char* kFigureCounter = "figure";

struct Figure {
    std::string description;
    Target target;
};

bool quickRun = false;
bool allMet = true;

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

void PrintLine(std::string_view verdict, double value, std::string_view unit, std::string_view goal,
               std::string_view description) {
    fmt::print("{:<6}  {:>9.3f} {:<2} {:<23}  {}\n", verdict, value, unit, goal, description);
}

/// Prints one line for each figure.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                fmt::print("MISSED  {}: {}\n", name, run.error_message);
                allMet = false;
            } else if (Figures().contains(name)) {
                const auto& [description, target] = Figures().at(name);
                Report(description, ValueOf(run, target.unit), target);
            }
        }
    }

private:
    static double ValueOf(const Run& run, const std::string& unit) {
        if (run.counters.contains(kFigureCounter)) return run.counters.at(kFigureCounter);
        static const std::map<std::string, double> kPerSecond{
            {"s", 1}, {"ms", 1e3}, {"µs", 1e6}, {"ns", 1e9}};
        return run.real_accumulated_time / static_cast<double>(run.iterations) * kPerSecond.at(unit);
    }
};

}  // namespace

void SetFigure(benchmark::State& state, double value) {
    state.counters[kFigureCounter] = value;
}

void Report(const std::string& description, double value, const Target& target) {
    const bool met = target.isMinimum ? value >= target.limit : value <= target.limit;
    const std::string goal =
        fmt::format("(target: at {} {:g})", target.isMinimum ? "least" : "most", target.limit);
    PrintLine(met ? "ok" : "MISSED", value, target.unit, goal, description);
    allMet = allMet && met;
}

void Remark(const std::string& description, double value, const std::string& unit) {
    if (!quickRun) PrintLine("", value, unit, "", description);
}

bool IsQuickRun() {
    return quickRun;
}

benchmark::internal::Benchmark* AddFigure(const char* name, void (*function)(benchmark::State&),
                                          std::string description, Target target) {
    Figures().emplace(name, Figure{std::move(description), std::move(target)});
    return benchmark::RegisterBenchmark(name, function)->UseRealTime();
}

benchmark::internal::Benchmark* AddFigures(const char* name, void (*function)()) {
    const auto runOnce = [function](benchmark::State& state) {
        try {
            for (auto _ : state) function();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    return benchmark::RegisterBenchmark(name, runOnce)->Iterations(1);
}

}  // namespace quorix

int main(int argc, char** argv) {
    static char briefly[] = "--benchmark_min_time=0.05";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--quick") continue;
        quorix::quickRun = true;
        argv[i] = briefly;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    quorix::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return quorix::allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
