/// The game's own battle screen, run without a window or a server and as fast as the machine allows.
#pragma once

#include <functional>

#include "balance/report.h"
#include "battle/battle_types.h"
#include "data/player/arena_records.h"

namespace quorix::balance {

/// A battle that is still going after this many seconds at x1 is given up.
inline constexpr double kEndlessSeconds = 30 * kMinute;

/// Times are in seconds at x1, from the opening of the battle screen.
struct Outcome {
    bool won = false;
    /// `kNever` for a battle that was given up.
    double seconds = kNever;
    double firstAction = kNever;
    /// Of both sides' turns: those whose skill failed, and those that announced a gain of mana.
    Tally failedTurns;
    Tally chargingTurns;
};

/// Starts the game for a player who has nothing but the starting gold. Nothing is ever saved.
void BootGame();

/// An arena match; the outcome is the first team's. The side that is set up first wins ties of the gauges.
Outcome FightMatch(const TeamCards& player, const TeamCards& enemy);
/// The same with the sides drawn by lot, to compare two teams fairly.
Outcome FightOnEitherSide(const TeamCards& team, const TeamCards& other);
/// The current team against a stage, with its drops, experience and unlocking.
Outcome FightStage(int stage, GameSpeedType speed);
/// The automatic hour on a stage. `ended` is told of each battle.
void FightForAnHour(int stage, const std::function<void(const Outcome&)>& ended);

/// Runs the game for that many real seconds.
void RunFor(double seconds);

}  // namespace quorix::balance
