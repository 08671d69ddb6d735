#include "data/rules/level_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/design/static_data_root.h"
#include "data/player/saturate.h"
#include "framework/const_data.h"

namespace quorix {

const LevelUpBaseInfo& StepTo(int level) {
    const LevelUpBaseInfo* step = StaticDataRoot::Instance().GetLevelUpBaseData().GetInfoById(level);
    if (!step) throw std::runtime_error(fmt::format("the level-up table has no record for level {}", level));
    return *step;
}

const LevelUpBaseInfo& StepAfter(int level) {
    return StepTo(std::min(level + 1, ConstData::monsterCardMaxLevel));
}

LevelProgress ProgressWith(const UserMonsterInfo& card, int addedExp, int lastLevel) {
    lastLevel = std::min(lastLevel, ConstData::monsterCardMaxLevel);
    LevelProgress progress{card.GetLevel(), SaturatingSum(card.exp, addedExp)};
    while (progress.level < lastLevel && progress.exp >= StepAfter(progress.level).UpLevelExp) {
        progress.exp -= StepAfter(progress.level).UpLevelExp;
        ++progress.level;
    }
    return progress;
}

LevelProgress ProgressWith(const UserMonsterInfo& card, int addedExp) {
    return ProgressWith(card, addedExp, ConstData::monsterCardMaxLevel);
}

}  // namespace quorix
