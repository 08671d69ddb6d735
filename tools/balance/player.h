/// A simulated player. It pushes on at x2 until a stage beats it three times, then replays one that it wins
/// safely: by hand at first, later for whole automatic hours. In between it tends its collection,
/// and if no fusion has come about by stage 11 it levels two spare cards for one.
/// Every battle is really fought; only the time that the screens and videos take is assumed.
#pragma once

#include <array>

#include "balance/headless_game.h"

namespace quorix::balance {

/// Times are seconds of play, automatic hours included.
struct Career {
    struct Stage {
        double wonAt = kNever;
        int tries = 0;
        /// The first win, and the mean level of its team.
        Outcome win;
        double teamLevel = 0;
    };

    const Stage& At(int stage) const { return stages.at(stage - 1); }
    /// From the win before it to its own.
    double TimeSpentOn(int stage) const;

    std::array<Stage, ConstData::MaxLevel> stages;
    double firstLevelUp = kNever;
    double firstFusion = kNever;
    /// In seconds at x1.
    double longestBattle = 0;
};

enum class Replays {
    /// The latest stage that is a safe win, which pays best.
    LatestSafeStage,
    /// The first stage, whose win gives as much experience as any other in the least time.
    FirstStage
};

/// Plays from a new account until the last stage is won or the time is up. Once in a process.
Career PlayCareer(double seconds, Replays habit = Replays::LatestSafeStage);

}  // namespace quorix::balance
