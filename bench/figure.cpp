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

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

/// Prints one line for each figure.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& [description, target] = Figures().at(run.run_name.function_name);
            if (run.error_occurred) {
                fmt::print("MISSED  {}: {}\n", description, run.error_message);
                allMet_ = false;
                continue;
            }
            const double value = ValueOf(run, target.unit);
            const bool met = target.isMinimum ? value >= target.limit : value <= target.limit;
            fmt::print("{:<6}  {:>10.3f} {:<4} (target: at {} {:g})  {}\n", met ? "ok" : "MISSED", value,
                       target.unit, target.isMinimum ? "least" : "most", target.limit, description);
            allMet_ = allMet_ && met;
        }
    }

    bool AllMet() const { return allMet_; }

private:
    static double ValueOf(const Run& run, const std::string& unit) {
        if (run.counters.contains(kFigureCounter)) return run.counters.at(kFigureCounter);
        static const std::map<std::string, double> kPerSecond{
            {"s", 1}, {"ms", 1e3}, {"µs", 1e6}, {"ns", 1e9}};
        return run.real_accumulated_time / static_cast<double>(run.iterations) * kPerSecond.at(unit);
    }

    bool allMet_ = true;
};

}  // namespace

void SetFigure(benchmark::State& state, double value) {
    state.counters[kFigureCounter] = value;
}

bool IsQuickRun() {
    return quickRun;
}

benchmark::internal::Benchmark* AddFigure(const char* name, void (*function)(benchmark::State&),
                                          std::string description, Target target) {
    Figures().emplace(name, Figure{std::move(description), std::move(target)});
    return benchmark::RegisterBenchmark(name, function)->UseRealTime();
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
    return reporter.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
