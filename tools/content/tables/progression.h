#pragma once

#include "data/design/egg_base_info.h"
#include "data/design/level_info.h"
#include "data/design/level_steps.h"
#include "tables/roster.h"

/// The tables that set the pace of the game.
namespace quorix::content {

std::vector<LevelInfo> ReadStages(const Table& table, const Roster& roster);
std::vector<EggBaseInfo> ReadEggs(const Table& table);
std::vector<LevelUpBaseInfo> ReadCardLevels(const Table& table);
std::vector<SkillLvUpBaseInfo> ReadSkillLevels(const Table& table);

}  // namespace quorix::content
