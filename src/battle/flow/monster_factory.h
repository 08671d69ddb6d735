#pragma once

#include <vector>

#include "data/design/level_info.h"
#include "data/player/arena_records.h"

namespace quorix {

/// Makes the card records of enemies, without rolled offsets. An unknown kind gives null.
class MonsterFactory {
public:
    static TeamCards GetAGroupByLevelInfo(const LevelInfo& levelInfo);
    static CardPtr GetEnemyMonsterInfo(const EnemyMonsterInfo* tempInfo);
    static CardPtr GetAMonster(int level, int monsterId);
    /// Of consecutive kinds.
    static std::vector<CardPtr> GetAGroupMonster(int level, int TeamStartId, int Count);
    static std::vector<CardPtr> GetAGroupRandomMonster(int level, int TeamCount);
    /// All at one random level from `baseLv` up to but without `baseLv + Range`.
    static std::vector<CardPtr> GetARandomLevelMonsterInfos(int baseLv, int Range, int TeamCount);
};

}  // namespace quorix
