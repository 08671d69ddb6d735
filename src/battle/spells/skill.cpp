/*
 * Ties a design record to the unit that owns the skill, and reads strength by level.
 */
#include "battle/spells/skill.h"

#include "battle/units/monster_card.h"
#include "data/rules/game_data.h"
#include "engine/core/text.h"

namespace quorix {

Skill::Skill(MonsterCard& attacker, const SkillBaseInfo& info)
    : Attacker(&attacker),
      Info(info),
      ID(info.ID),
      Level(GameData::GetMonsterSpellLevel(*attacker.Info, std::to_string(info.ID))) {}

int Skill::GetSpellNum() const {
    // Levels count from 1: level 2 reads entry 1. A level beyond the table makes `at` throw.
    return Info.percent.empty() ? 0 : Info.percent.at(static_cast<size_t>(Level - 1));
}

std::string Skill::Describe(std::string description) const {
    return ReplaceAll(std::move(description), "--", std::to_string(GetSpellNum()));
}

}  // namespace quorix
