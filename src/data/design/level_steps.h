#pragma once

#include <string>

#include "engine/json/record.h"

namespace quorix {

/// What it takes a card to rise to level `ID` from the level before.
struct LevelUpBaseInfo {
    int ID = 0;
    int UpLevelExp = 0;
    int UpLevelGold = 0;
    int Star = 0;
    std::string arg_1;
    std::string arg_2;

    QUORIX_RECORD(LevelUpBaseInfo, ID, UpLevelExp, UpLevelGold, Star, arg_1, arg_2)
};

/// The proficiency a skill needs to reach level `ID`.
struct SkillLvUpBaseInfo {
    int ID = 0;
    int Exp = 0;

    QUORIX_RECORD(SkillLvUpBaseInfo, ID, Exp)
};

}  // namespace quorix
