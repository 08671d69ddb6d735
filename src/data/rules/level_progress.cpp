/*
 * Turns experience into card levels and proficiency into skill levels by paying for one step after
 * another from the design tables. ProgressWith computes a result and leaves the card as it is,
 * whereas SpendProficiency writes the new level and the remaining proficiency into the card. A
 * step is stored under the level it leads to, so the cost of leaving level 4 is in record 5.
 */
#include "data/rules/level_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/design/static_data_root.h"
#include "data/player/saturate.h"
#include "data/player/save_data.h"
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
    // If the next three steps cost 60, 80 and 100, a level 3 card with 150 experience pays the
    // first two and ends at level 5 with 10 left.
    while (progress.level < lastLevel && progress.exp >= StepAfter(progress.level).UpLevelExp) {
        progress.exp -= StepAfter(progress.level).UpLevelExp;
        ++progress.level;
    }
    return progress;
}

LevelProgress ProgressWith(const UserMonsterInfo& card, int addedExp) {
    return ProgressWith(card, addedExp, ConstData::monsterCardMaxLevel);
}

float SpendProficiency(UserMonsterInfo& card, int position) {
    const SkillBaseInfo* skill =
        StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(card.SkillId(position));
    if (!skill) return 0;
    int& level = card.SkillLevel(position);
    int& proficiency = card.SkillProficiency(position);
    for (; level < skill->MaxLevel(); ++level) {
        const auto* step = StaticDataRoot::Instance().GetSkillLvUpBaseData().GetInfoById(level + 1);
        // A gap in the table ends the climb without an error, and levels already gained are kept.
        if (!step) return 0;
        if (proficiency < step->Exp)
            return static_cast<float>(std::max(proficiency, 0)) / static_cast<float>(step->Exp);
        proficiency -= step->Exp;
        SaveData::Cards().MarkChanged();
    }
    // Matters for a card whose stored level is above the maximum: the loop is skipped and the
    // level is pulled down.
    level = skill->MaxLevel();
    return 1;
}

}  // namespace quorix
