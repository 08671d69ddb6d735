#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/picture.h"
#include "portraits/portrait.h"

namespace quorix::content {

/// In design units.
inline constexpr int kStageWidth = 670;
inline constexpr int kStageHeight = 346;
/// Pixels per unit of a battlefield, which shows only around the boards.
inline constexpr double kBattlefieldScale = 0.5;

struct Stage {
    int id = 0;
    std::string scenery;
    /// The kinds shown, each once: the boss, then those that no earlier stage has, then the rarest.
    std::vector<const Portrait*> cast;
};

/// The stages point into `portraits`.
std::vector<Stage> ReadStages(const Table& table, const PartLibrary& parts,
                              std::span<const Portrait> portraits);

/// With rounded corners, at `scale` pixels per unit.
Picture DrawScenery(const PartLibrary& parts, const Ramps& ramps, const std::string& name, double scale);

/// The cast of `stage` standing in `scenery`, which was drawn at the same `scale`.
Picture DrawStage(const Stage& stage, Picture scenery, double scale);

/// The battle screen's background for a stage with the scenery `name`: opaque, and as large as the screen.
Picture DrawBattlefield(const PartLibrary& parts, const Ramps& ramps, const std::string& name);

}  // namespace quorix::content
