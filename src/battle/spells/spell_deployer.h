#pragma once

#include "battle/battle_types.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"

namespace quorix {

/// Carries out skills, and holds the damage formula. What a unit does with that damage is its own affair.
class SpellDeployer : public Singleton<SpellDeployer> {
public:
    /// An active skill, from its announcement to its last volley.
    Routine DeploySkill(SkillPtr skill) const;
    /// Each volley strikes every living target, then places the skill's buffs.
    Routine HurtSpell(MonsterCard* attacker, Units targets, SkillPtr skill) const;
    /// One hit with all that hangs on it; true when it was critical.
    bool Attack(MonsterCard& attacker, MonsterCard& target, const Skill& skill) const;
    /// Places the skill's buffs at once. A passive never strikes.
    void DeplogyPassiveSkill(const SkillPtr& skill) const;

private:
    void Volley(MonsterCard& attacker, const Units& targets, const SkillPtr& skill) const;
};

}  // namespace quorix
