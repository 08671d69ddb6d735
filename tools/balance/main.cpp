// The designer's tool: plays the built content headless and holds it against the pacing targets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "balance/checks.h"
#include "balance/headless_game.h"

namespace quorix::balance {
namespace {

// The exit status lets a script tell a missed target from a run that broke off.
enum ExitCode { kTargetsHold = 0, kTargetsMissed = 1, kCannotRun = 2 };

struct Group {
    std::string name;
    void (*check)(const ProcessPool&, Sample, Report&);
    bool isQuick;
};

// The groups run and report in this order, and `--only` accepts exactly these names.
const std::vector<Group> kGroups{{"opening", CheckOpening, true},
                                 {"first-hours", CheckFirstHours, true},
                                 {"variety", CheckVariety, true},
                                 {"stages", MeasureStages, false},
                                 {"campaign", CheckCampaign, false}};

struct Options {
    bool quick = false;
    bool details = false;
    unsigned seed = 1;
    // The library may report 0 cores when it cannot tell, so there is at least one job.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::vector<std::string> only;

    bool Includes(const Group& group) const {
        // Naming a group overrides its `isQuick`: `--quick --only campaign` does run the campaign,
        // with the small sample.
        return only.empty() ? group.isQuick || !quick : std::ranges::count(only, group.name) > 0;
    }
};

// The parser keeps references to the fields of `options`, which must therefore still exist when it
// parses.
void AddOptions(CLI::App& parser, Options& options) {
    constexpr int kMostJobs = 1024;
    std::vector<std::string> groupNames;
    for (const Group& group : kGroups) groupNames.push_back(group.name);
    parser.add_flag("--quick", options.quick, "Smaller samples, and no whole campaigns");
    parser.add_option("--seed", options.seed, "The same seed gives the same report")->capture_default_str();
    parser.add_option("--jobs", options.jobs, "How many cores to use; all by default")
        ->check(CLI::Range(1, kMostJobs));
    parser.add_option("--only", options.only, "Just these groups of targets")
        ->check(CLI::IsMember(groupNames));
    parser.add_flag("--details", options.details, "Also list every kind and every stage");
}

ExitCode Run(const Options& options) {
    // Comes before the checks, because the pool's processes inherit the booted game from this one.
    BootGame();
    const ProcessPool pool(options.jobs, options.seed);
    Report report(options.details);
    for (const Group& group : kGroups) {
        if (options.Includes(group)) group.check(pool, options.quick ? Sample::Quick : Sample::Full, report);
    }
    // Printed only once all groups are through, so a run that throws leaves no partial report.
    fmt::print("{}", report.Text());
    return report.Holds() ? kTargetsHold : kTargetsMissed;
}

}  // namespace
}  // namespace quorix::balance

int main(int argc, char** argv) {
    using namespace quorix::balance;
    CLI::App parser("Plays Quorix headless and holds its content against the pacing targets.",
                    "quorix-balance");
    Options options;
    try {
        AddOptions(parser, options);
        parser.parse(argc, argv);
        return Run(options);
    } catch (const CLI::Success& finished) {
        // Asking for help arrives here as an exception and ends with status 0. This handler must
        // stand before the general one, which would catch it too; wrong arguments do go there and
        // give kCannotRun.
        return parser.exit(finished);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorix-balance: {}\n", error.what());
        return kCannotRun;
    }
}
