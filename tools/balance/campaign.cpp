/*
 * Plays simulated careers in the process pool and judges their figures against targets for pace
 * and difficulty. CheckFirstHours plays two hours per player and CheckCampaign up to a hundred.
 * Both then hand the same careers to JudgeBattles, for the targets on single battles, and to
 * ListStages, for a table by stage.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "balance/checks.h"
#include "balance/player.h"

namespace quorix::balance {
namespace {

using Careers = std::vector<Career>;

constexpr int kQuickBeginners = 48;
constexpr int kFullBeginners = 200;
constexpr int kQuickCampaigns = 8;
constexpr int kFullCampaigns = 32;
constexpr int kFarmers = 4;

constexpr int kLastStage = ConstData::MaxLevel;
constexpr int kMilestoneStage = 10;
constexpr double kFirstHours = 2 * kHour;
constexpr double kPatience = 100 * kHour;
// Both the fastest and the slowest player are held to this range, hence all of them.
constexpr Target kCampaignLength{20 * kHour, 60 * kHour};
/// Luck decides much, so a time counts as kept when this share of the players keeps it.
constexpr Target kMostPlayers = AtLeast(0.9);

// Through std::invoke a figure may be a lambda or a member pointer such as &Career::firstFusion.
template <class Figure>
std::vector<double> Collect(const Careers& careers, const Figure& figure) {
    std::vector<double> values;
    for (const Career& career : careers) values.push_back(std::invoke(figure, career));
    return values;
}

// Needs at least one value, as an empty list would divide zero by zero. ListStages keeps to this
// by stopping before it runs out of winners.
double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

std::vector<double> TimesOfWinning(const Careers& careers, int stage) {
    return Collect(careers, [stage](const Career& career) { return career.At(stage).wonAt; });
}

double MeanTimeSpentOn(const Careers& careers, int stage) {
    return Mean(Collect(careers, [stage](const Career& career) { return career.TimeSpentOn(stage); }));
}

// A longest hold-up of 3 h in a campaign won after 30 h gives 0.1. A hold-up of kNever counts as
// the whole time and is answered before the division.
double ShareOfHardestStage(const Career& career) {
    double longest = 0;
    for (int stage = 1; stage <= kLastStage; ++stage) longest = std::max(longest, career.TimeSpentOn(stage));
    return longest == kNever ? 1 : longest / career.At(kLastStage).wonAt;
}

/// A stage's first win is its battle at a fitting level.
void JudgeBattles(const Careers& careers, Report& report) {
    std::vector<double> seconds;
    Tally failedTurns, chargingTurns;
    for (const Career& career : careers) {
        for (const Career::Stage& stage : career.stages) {
            // A stage without a win has no winning battle to measure.
            if (!stage.win.won) continue;
            // The recorded seconds are those at x1, hence the division for x2; the longest battle
            // below stays undivided.
            seconds.push_back(stage.win.seconds / static_cast<double>(GameSpeedType::Double));
            // Turns are added up over all these battles and the share is taken once, so a long
            // battle weighs more than a short one.
            failedTurns += stage.win.failedTurns;
            chargingTurns += stage.win.chargingTurns;
        }
    }
    report.Judge("median first win of a stage, at x2", Median(seconds), Unit::Seconds, AtMost(2 * kMinute));
    report.Judge("turns of those battles whose skill fails", failedTurns.Share(), Unit::Percent,
                 AtMost(0.15));
    report.Note("turns of those battles that announce mana", chargingTurns.Share(), Unit::Percent);
    report.Judge("longest of all their battles, at x1",
                 std::ranges::max(Collect(careers, &Career::longestBattle)), Unit::Minutes,
                 AtMost(10 * kMinute));
}

void ListStages(const Careers& careers, Report& report) {
    report.Detail("stage   won at   mean time   tries   level   battle at x1   failed turns");
    for (int number = 1; number <= kLastStage; ++number) {
        Careers winners = careers;
        std::erase_if(winners, [number](const Career& career) { return !career.At(number).win.won; });
        // Ends the whole table at the first stage that fewer than half have won: with 48 players,
        // 24 winners still make a line and 23 do not. The means are of the winners only.
        if (winners.size() * 2 < careers.size()) return;
        const auto mean = [&](const auto& figure) {
            return Mean(Collect(
                winners, [&](const Career& career) { return std::invoke(figure, career.At(number)); }));
        };
        using Stage = Career::Stage;
        report.Detail(fmt::format(
            "{:5} {:6.2f} h {:9.2f} h {:7.1f} {:7.1f} {:12.0f} s {:12.0f} %", number,
            mean(&Stage::wonAt) / kHour, MeanTimeSpentOn(winners, number) / kHour, mean(&Stage::tries),
            mean(&Stage::teamLevel), mean([](const Stage& stage) { return stage.win.seconds; }),
            mean([](const Stage& stage) { return stage.win.failedTurns.Share() * 100; })));
    }
}

}  // namespace

void CheckFirstHours(const ProcessPool& pool, Sample sample, Report& report) {
    const int count = sample == Sample::Full ? kFullBeginners : kQuickBeginners;
    const Careers careers = pool.Run("first hours", count, [](int) { return PlayCareer(kFirstHours); });
    report.Heading(fmt::format("The first hours of {} simulated players", count));
    // Judges the share of players who keep the limit; the median is only shown. A time equal to
    // the limit counts. With 48 players 44 must keep it, since 43 are 89.6 percent.
    const auto judge = [&](const std::string& what, const std::vector<double>& times, double limit) {
        Tally inTime;
        for (const double time : times) inTime.Count(time <= limit);
        report.Judge(fmt::format("{} within {:.0f} min (median {:.0f})", what, limit / kMinute,
                                 Median(times) / kMinute),
                     inTime.Share(), Unit::Percent, kMostPlayers);
    };
    judge("have a level-up", Collect(careers, &Career::firstLevelUp), 15 * kMinute);
    // The limit is the whole time played, so this asks only whether a fusion happens at all.
    judge("have a fusion", Collect(careers, &Career::firstFusion), kFirstHours);
    judge(fmt::format("win stage {}", kMilestoneStage), TimesOfWinning(careers, kMilestoneStage),
          90 * kMinute);
    JudgeBattles(careers, report);
    ListStages(careers, report);
}

void CheckCampaign(const ProcessPool& pool, Sample sample, Report& report) {
    const int count = sample == Sample::Full ? kFullCampaigns : kQuickCampaigns;
    const Careers careers = pool.Run("campaigns", count, [](int) { return PlayCareer(kPatience); });
    const std::vector<double> lengths = TimesOfWinning(careers, kLastStage);
    report.Heading(fmt::format("The whole campaign of {} simulated players", count));
    report.Judge("the fastest wins the last stage after", std::ranges::min(lengths), Unit::Hours,
                 kCampaignLength);
    report.Note("the median player", Median(lengths), Unit::Hours);
    report.Judge("the slowest", std::ranges::max(lengths), Unit::Hours, kCampaignLength);

    // The hardest stage is the one with the greatest mean time; the strict comparison keeps the
    // earlier of two equals.
    int hardest = 1;
    for (int stage = 1; stage <= kLastStage; ++stage) {
        if (MeanTimeSpentOn(careers, stage) > MeanTimeSpentOn(careers, hardest)) hardest = stage;
    }
    // This is a mean over a mean: if the campaign takes 40 h on average, the hardest stage may
    // take 4 h of them.
    report.Judge(fmt::format("share of their time that the hardest stage takes ({})", hardest),
                 MeanTimeSpentOn(careers, hardest) / Mean(lengths), Unit::Percent, AtMost(0.1));
    // Where one player is held up longest is mostly the dice's doing, and differs from player to player.
    report.Note("share of the median player's own longest hold-up",
                Median(Collect(careers, ShareOfHardestStage)), Unit::Percent);
    JudgeBattles(careers, report);

    // Four players whatever the sample; their time is noted, not judged.
    const Careers farmers = pool.Run("farming campaigns", kFarmers,
                                     [](int) { return PlayCareer(kPatience, Replays::FirstStage); });
    report.Note("a player who replays nothing but stage 1 is through after",
                Median(TimesOfWinning(farmers, kLastStage)), Unit::Hours);
    ListStages(careers, report);
}

}  // namespace quorix::balance
