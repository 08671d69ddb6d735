/// How experience becomes card levels. All of it throws when the level-up table lacks a step.
#pragma once

#include "data/design/level_steps.h"
#include "data/player/user_monster_info.h"

namespace quorix {

const LevelUpBaseInfo& StepTo(int level);
/// The step that a card of that level works on; at the last level, the last step.
const LevelUpBaseInfo& StepAfter(int level);

struct LevelProgress {
    int level;
    /// Within that level.
    int exp;
};

/// Where the card would stand with more experience. What is left at `lastLevel` stays in `exp`.
LevelProgress ProgressWith(const UserMonsterInfo& card, int addedExp, int lastLevel);
/// Up to the last level there is.
LevelProgress ProgressWith(const UserMonsterInfo& card, int addedExp);

/// Raises the skill as far as its proficiency goes, and gives how far it then is towards the next level.
float SpendProficiency(UserMonsterInfo& card, int position);

}  // namespace quorix
