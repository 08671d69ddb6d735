/*
 * Carries a skill from aiming to effect. An active skill picks its targets once, is shown and
 * logged, waits out its flight, and then either hands its buffs to BuffDeployer or strikes in
 * volleys. Each strike raises passive events on both units' skill managers, and these can lead
 * back here through DeplogyPassiveSkill. Because the target list is fixed at the start, units may
 * die while it is still in use, so each volley checks for that.
 */
#include "battle/spells/spell_deployer.h"

#include "battle/screens/combat_log.h"
#include "battle/spells/affect_target_factory.h"
#include "battle/spells/buff_deployer.h"
#include "battle/spells/monster_skill_manager.h"
#include "battle/spells/skill.h"
#include "battle/spells/value_source_factory.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"
#include "data/rules/game_data.h"

namespace quorix {
namespace {

using AllEnum::DamageType;
using AllEnum::PassiveEventType;

constexpr float kFlightSeconds = 1;
constexpr float kVolleySeconds = 0.25f;

/// Finds the skill's targets and credits its use to the player's card.
Units Aim(const Skill& skill) {
    MonsterCard& attacker = *skill.Attacker;
    Units targets = AffectTargetFactory::GetTargets(attacker, skill.Info.SelectTarget);
    // Active and passive skills both aim through here, so a deployment counts as a use even when
    // it finds no target.
    if (attacker.Side() == OwnerType::Player) {
        GameData::UpdateTeamMonsterCardSkillProficiency(attacker.Info->ID, std::to_string(skill.ID), false);
    }
    return targets;
}

int SourceOfDamage(AllEnum::HurtSourceType type, const CombatNumericBox& attributes) {
    switch (type) {
        case AllEnum::HurtSourceType::Attack: return attributes.Attack.Value;
        case AllEnum::HurtSourceType::Defence: return attributes.Defence.Value;
        case AllEnum::HurtSourceType::Blood: return attributes.Blood.Value;
    }
    return 0;
}

float WholePercentOf(float damage, int percent) {
    // The fraction is dropped: 15 percent of 250 is 37.5 and gives 37.
    return std::trunc(damage * static_cast<float>(percent) / 100);
}

}  // namespace

Routine SpellDeployer::DeploySkill(SkillPtr skill) const {
    MonsterCard* attacker = skill->Attacker;
    const Units targets = Aim(*skill);
    attacker->ShowSkills(targets, *skill);
    attacker->AttackTarget = targets;
    CombatLog::Instance().RecordSpell(*skill);
    co_await WaitSeconds(kFlightSeconds);

    // Without targets the skill has still been shown, logged and waited for; only its effects are
    // left out.
    if (targets.empty()) co_return;
    if (skill->Info.SkillType == AllEnum::SkillType::Assist) {
        BuffDeployer::Instance().Deploy(*attacker, targets, skill->Info.Buffs, skill);
    } else if (skill->Info.SkillType == AllEnum::SkillType::Hurt) {
        co_await HurtSpell(attacker, targets, skill);
    }
}

Routine SpellDeployer::HurtSpell(MonsterCard* attacker, Units targets, SkillPtr skill) const {
    for (int j = 0; j < skill->Info.hitCount; ++j) {
        Volley(*attacker, targets, skill);
        // The wait follows the last volley too, so three hits keep the caller waiting for 0.75
        // seconds.
        co_await WaitSeconds(kVolleySeconds);
    }
}

void SpellDeployer::Volley(MonsterCard& attacker, const Units& targets, const SkillPtr& skill) const {
    const auto deploy = [&](const auto& buffs) {
        BuffDeployer::Instance().Deploy(attacker, targets, buffs, skill);
    };
    for (MonsterCard* target : targets) {
        // A target may have died in an earlier volley, or from a passive set off earlier in this
        // loop.
        if (target->isDie) continue;
        // Critical and kill buffs are deployed with the whole target list, once for each critical
        // hit or kill, so two critical hits in a volley deploy OnCritBuffs twice.
        if (Attack(attacker, *target, *skill)) deploy(skill->Info.OnCritBuffs);
        if (target->isDie) deploy(skill->Info.OnEnemyDieBuffs);
    }
    deploy(skill->Info.Buffs);
}

bool SpellDeployer::Attack(MonsterCard& attacker, MonsterCard& target, const Skill& skill) const {
    const SkillBaseInfo& info = skill.Info;
    const CombatNumericBox& own = attacker.combatNum;

    const int source = SourceOfDamage(info.hurtSourceType, own);
    // The product is widened to 64 bits before it is multiplied and then held within int, so large
    // attributes cannot overflow.
    float damage = Share(SaturateToInt(int64_t{skill.GetSpellNum()} * source));
    const bool isCrit = RollPercent(own.CritRate.Value);
    if (isCrit) damage *= Share(own.CritDemage.Value);
    damage += damage * Share(own.DamageAdd.Value);
    const float bonus =
        SpellSystem::ValueSourceFactory::GetBonusDamageFixed(info.bonusDamage, attacker, target, isCrit);
    // The critical factor, DamageAdd and this bonus multiply one another rather than add up. A
    // bonus of 50 gives a factor of 1.5, and 0 leaves the damage as it is.
    damage *= bonus / 100 + 1;
    target.TakeDamage(std::trunc(damage), Share(info.IgnoreDefFixed),
                      isCrit ? DamageType::Crit : DamageType::Spell);

    // Both go by the damage before the target's defence, shields and invincibility.
    if (info.SuckBooldFixed >= 1) attacker.Cure(WholePercentOf(damage, info.SuckBooldFixed));
    // Read after the hit has landed, with no check that the target survived it, so a dying target
    // still strikes back.
    if (const int injury = target.combatNum.Injury.Value; injury >= 1) {
        attacker.TakeDamage(WholePercentOf(damage, injury), 0, DamageType::Spell);
    }

    attacker.SkillManager->PassiveEvent(PassiveEventType::OnHit);
    target.SkillManager->PassiveEvent(PassiveEventType::OnBeHit);
    // Death is tested after the hit events, so whatever their passives did to the target counts
    // here.
    if (target.isDie) {
        attacker.SkillManager->PassiveEvent(PassiveEventType::OnKillEnemy);
        target.SkillManager->PassiveEvent(PassiveEventType::OnDie);
    }
    return isCrit;
}

void SpellDeployer::DeplogyPassiveSkill(const SkillPtr& skill) const {
    const Units targets = Aim(*skill);
    skill->Attacker->ShowPassiveAnim(*skill);
    CombatLog::Instance().RecordSpell(*skill);
    // There is no wait in this method, so a passive raised within a hit is deployed before that
    // hit goes on.
    if (!targets.empty())
        BuffDeployer::Instance().Deploy(*skill->Attacker, targets, skill->Info.Buffs, skill);
}

}  // namespace quorix
