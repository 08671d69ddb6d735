/*
 * Checks the balance tool's promises: battle lengths depend on the seed and not on how many
 * processes share the jobs, one failed job fails the whole run, and a figure without measurements
 * misses its target. Jobs go through ProcessPool, while a Report judges the figures and sums up
 * the misses.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <stdexcept>

#include "balance/collection.h"
#include "balance/headless_game.h"
#include "balance/process_pool.h"

namespace quorix::balance {
namespace {

using testing::EndsWith;

TEST(BalanceTool, TheSeedAloneDecidesTheBattles) {
    BootGame();
    const auto battleLengths = [](int processes, uint64_t seed) {
        return ProcessPool(processes, seed).Run("first battles", 6, [](int) {
            TakeGift();
            TakeAutomaticTeam();
            return FightStage(1, GameSpeedType::One).seconds;
        });
    };
    const std::vector<double> onOneCore = battleLengths(1, 7);
    EXPECT_THAT(onOneCore, testing::Each(testing::Lt(kNever)));
    EXPECT_EQ(battleLengths(4, 7), onOneCore);
    EXPECT_NE(battleLengths(4, 8), onOneCore);
}

TEST(BalanceTool, AJobThatThrowsOrDiesFailsTheRun) {
    const ProcessPool pool(2, 1);
    const auto throwing = [](int job) { return job == 2 ? throw std::logic_error("no") : job; };
    // SIGKILL cannot be caught, so this job ends without a result or an exception to pass on.
    const auto dying = [](int job) { return job == 2 ? raise(SIGKILL) : job; };
    EXPECT_THROW(pool.Run("throwing", 4, throwing), std::runtime_error);
    EXPECT_THROW(pool.Run("dying", 4, dying), std::runtime_error);
}

TEST(BalanceTool, AFigureOutOfRangeOrNeverMeasuredMissesItsTarget) {
    Report report(false);
    report.Judge("on the bound", 0.6, Unit::Percent, {0.6, 0.85});
    EXPECT_TRUE(report.Holds());

    report.Judge("too high", 0.86, Unit::Percent, {0.6, 0.85});
    // An empty tally and an empty median must miss, even though only an upper bound is set for
    // them.
    report.Judge("never tried", Tally{}.Share(), Unit::Percent, AtMost(0.15));
    report.Judge("never happened", Median({}), Unit::Hours, AtMost(kHour));
    EXPECT_FALSE(report.Holds());
    EXPECT_THAT(report.Text(), EndsWith("Not balanced: 3 of 4 targets missed.\n"));
}

}  // namespace
}  // namespace quorix::balance
