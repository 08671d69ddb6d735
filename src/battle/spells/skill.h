#pragma once

#include <string>

#include "battle/battle_types.h"
#include "data/design/skill_base_info.h"

namespace quorix {

/// One skill of a unit, for one life of that unit.
class Skill {
public:
    Skill(MonsterCard& attacker, const SkillBaseInfo& info);

    /// Its strength at its level; 0 for a skill without numbers.
    int GetSpellNum() const;
    /// A description of the skill or of one of its buffs, with that number in place of "--".
    std::string Describe(std::string description) const;

    MonsterCard* Attacker;
    const SkillBaseInfo& Info;
    int ID;
    int Level;
    /// Seconds until it is ready again.
    float CoolTimer = 0;
};

}  // namespace quorix
