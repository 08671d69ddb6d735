/// What one defeated enemy dropped.
#pragma once

#include <string>

#include "data/design/egg_base_info.h"
#include "data/player/user_monster_info.h"

namespace quorix {

struct FallPrizeInfo {
    std::string fallPrizeType;  ///< the name of its tile in the summary: "ViewCardMonster" or "ViewFallEgg"
    CardPtr monsterInfo;
    const EggBaseInfo* eggBaseInfo = nullptr;  ///< also null when the player had no room for the egg
    int fallGoldNum = 0;
};

}  // namespace quorix
