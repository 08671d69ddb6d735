/*
 * Works out the numbers that buffs and hits need from the sources named in their design records.
 * For damage, cures and shields this takes two calls: one finds the percentage, the next applies
 * it to an attribute of the caster or the target. Affected lets the state of the battle change a
 * number on the way, and GetBonusDamageFixed does the like for a direct hit. Values are read at
 * the moment of the call and nothing is kept, so a caller that needs a steady amount must store
 * it.
 */
#include "battle/spells/value_source_factory.h"

#include "battle/flow/battle_system.h"
#include "battle/spells/buff.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/spells/monster_skill_manager.h"
#include "battle/spells/skill.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"

namespace quorix::SpellSystem {
namespace {

// One rule for int and float sources. `otherwise` is the answer when the record names none of the
// listed sources.
template <class Number>
Number SourceNumber(AllEnum::NumSourceType source, Number own, AllEnum::SkillPosType position,
                    const Buff& buff, Number otherwise = 0) {
    switch (source) {
        case AllEnum::NumSourceType::SetValue: return own;
        // Uses the strength of the skill that placed the buff, at that skill's level, so a buff
        // with this source must have a skill.
        case AllEnum::NumSourceType::FromSkill: return static_cast<Number>(buff.skill->GetSpellNum());
        case AllEnum::NumSourceType::FromOtherSkill:
            // Looks the position up among the caster's skills, not the target's; a position
            // without a skill gives 0.
            return static_cast<Number>(buff.Attacker->SkillManager->SkillLevelNum(position));
    }
    return otherwise;
}

template <class Source>
int FixedNumber(const Source& source, const Buff& buff) {
    // Serves the hurt, cure, shield and charge records alike, since they name these three fields
    // the same way.
    return SourceNumber(source.NumSource, source.FixedNum, source.skillPosType, buff);
}

int HurtAttribute(AllEnum::HurtValueSourceType type, const CombatNumericBox& own,
                  const CombatNumericBox& other) {
    using Type = AllEnum::HurtValueSourceType;
    // `own` is the caster's box and `other` that of the unit carrying the buff. An unlisted source
    // gives 0, and so no damage.
    switch (type) {
        case Type::SelfFixedAttack: return own.Attack.Value;
        case Type::SelfFixedDefence: return own.Defence.Value;
        case Type::SelfFixedMaxBlood: return own.Blood.Value;
        case Type::TargetFixedAttack: return other.Attack.Value;
        case Type::TargetFixedDefence: return other.Defence.Value;
        case Type::TargetFixedMaxBlood: return other.Blood.Value;
    }
    return 0;
}

}  // namespace

// `Num` is the left operand: 50 Sub 20 is 30. An affect value of 0 changes nothing under Add, Sub
// or Div, but under Mul it turns the result into 0.
float BattleUtil::OperatorNum(float Num, float AffectValue, AllEnum::OperatorSign sign) {
    switch (sign) {
        case AllEnum::OperatorSign::Add: return Num + AffectValue;
        case AllEnum::OperatorSign::Sub: return Num - AffectValue;
        case AllEnum::OperatorSign::Mul: return Num * AffectValue;
        case AllEnum::OperatorSign::Div: return AffectValue == 0 ? Num : Num / AffectValue;
        default: return Num;
    }
}

float ValueSourceFactory::GetBuffTime(const Buff& buff) {
    const TimeValueSource& source = buff.Info.TimeSource;
    return SourceNumber(source.NumSource, source.Num, source.skillPosType, buff);
}

float ValueSourceFactory::GetBuffProp(const Buff& buff) {
    const PropValueSource& source = buff.Info.PropSource;
    // Without a listed source the chance is 100, so such a buff is certain before its affect term
    // is applied.
    const int chance = SourceNumber(source.NumSource, source.Num, source.skillPosType, buff, 100);
    return Affected(static_cast<float>(chance), source.affect, buff);
}

int ValueSourceFactory::GetAttributeNum(const ModifierInfo& modify, const Buff& buff) {
    const AttributeValueSource& source = modify.AttributeValue;
    return SourceNumber(source.type, source.CustomFixedValue, source.skillPosType, buff);
}

float ValueSourceFactory::GetHurtFixed(const ModifierInfo& modify, const Buff& buff) {
    return static_cast<float>(FixedNumber(modify.HurtValue, buff));
}

float ValueSourceFactory::GetHurtDamage(float fixedNum, const ModifierInfo& modify, const Buff& buff) {
    // A percentage of 30 on an attribute of 200 gives 60.
    return PercentOf(fixedNum, HurtAttribute(modify.HurtValue.hurtSource, buff.Attacker->combatNum,
                                             buff.Target->combatNum));
}

float ValueSourceFactory::GetCureFixed(const ModifierInfo& modify, const Buff& buff) {
    return static_cast<float>(FixedNumber(modify.cureValue, buff));
}

float ValueSourceFactory::GetCureValue(float fixedNum, const ModifierInfo& modify, const Buff& buff) {
    using Type = AllEnum::CureValueSourceType;
    // The same percentage heals differently by source: 10 percent is 50 HP by a target with a
    // maximum of 500, but 20 by a caster with 200.
    switch (modify.cureValue.cureSource) {
        case Type::TargetFixedMaxBlood: return PercentOf(fixedNum, buff.Target->combatNum.Blood.Value);
        case Type::SelfFixedMaxBlood: return PercentOf(fixedNum, buff.Attacker->combatNum.Blood.Value);
    }
    return 0;
}

int ValueSourceFactory::GetShieldFixed(const ModifierInfo& modify, const Buff& buff) {
    return FixedNumber(modify.ShieldValue, buff);
}

int ValueSourceFactory::GetShieldValue(float fixedNum, const ModifierInfo& modify, const Buff& buff) {
    // Only the caster's maximum HP can feed a shield; any other source gives a shield of 0.
    if (modify.ShieldValue.shieldSource != AllEnum::ShieldValueSourceType::SelfFixedMaxBlood) return 0;
    // The fraction is dropped: 15 percent of 333 is 49.95 and gives 49.
    return Truncate(PercentOf(fixedNum, buff.Attacker->combatNum.Blood.Value));
}

int ValueSourceFactory::GetChargeNum(const ModifierInfo& modify, const Buff& buff) {
    return FixedNumber(modify.charge, buff);
}

float ValueSourceFactory::GetAffectValue(const AffectValueSource& affect, const MonsterCard& attacker,
                                         const MonsterCard& target) {
    using Type = AllEnum::AffectValueSourceType;
    switch (affect.affectType) {
        case Type::SelfSurplusBloodFixedNum: return static_cast<float>(attacker.GetCurBoolFixed());
        case Type::SelfLossBloodFixedNum: return static_cast<float>(attacker.GetLossBoolFixed());
        case Type::BuffLayerNum:
            // With a factor of 5, three layers on the target give 15, and a target without the
            // buff gives 0.
            return affect.buffMulNum * static_cast<float>(target.buffManager->LayersOf(affect.buffID));
        case Type::LossHpFixedUpAttribute: {
            // A step size of 0 would divide by zero below, so it counts as no effect.
            if (affect.lossHpFixed == 0) return 0;
            // Only whole steps count. With a step of 10 and a gain of 4, a caster who has lost 35
            // percent has three steps and gets 12; one who has lost 9 gets 0.
            const int steps = Truncate(static_cast<float>(attacker.GetLossBoolFixed()) / affect.lossHpFixed);
            return steps >= 1 ? affect.lossHpUpAttributeFixed * static_cast<float>(steps) : 0;
        }
        default: return 0;
    }
}

float ValueSourceFactory::Affected(float number, const AffectValueSource& affect, const Buff& buff) {
    // The caster and target are read as they are now, so the same buff can give another number at
    // a later call.
    return BattleUtil::OperatorNum(number, GetAffectValue(affect, *buff.Attacker, *buff.Target),
                                   affect.signType);
}

float ValueSourceFactory::GetBonusDamageFixed(const SkillBonusDamage& bonus, const MonsterCard&,
                                              const MonsterCard& target, bool isCrit) {
    // `when` is all or nothing, while `times` grows with the count: 10 with a count of 2 gives 20.
    // SpellDeployer::Attack takes the result as a percentage on top of the damage, so 20 means a
    // factor of 1.2.
    const auto when = [&](bool condition) { return condition ? bonus.damageFixed : 0; };
    const auto times = [&](int count) { return bonus.damageFixed * static_cast<float>(count); };
    using Type = AllEnum::BonusDamageType;
    switch (bonus.type) {
        case Type::OnCrit: return when(isCrit);
        case Type::OnBloodLessThen:
            // The comparison is strict: with a limit of 30, a target at exactly 30 percent gives
            // no bonus. Attack asks before dealing the damage, so this is the target's health
            // before the hit.
            return when(bonus.HpLessThen > static_cast<float>(target.GetCurBoolFixed()));
        case Type::OnState: return when(target.buffManager->HasBeState(bonus.StateType));
        case Type::OnSubEnemyCount: return times(BattleSystem::Instance().GetEnemyDieCount());
        case Type::OnHasBuff: return times(target.buffManager->LayersOf(bonus.BuffID));
        // The percentage of HP lost is itself the bonus and damageFixed plays no part: a target
        // that has lost 35 percent takes 1.35 times the damage.
        case Type::SubBooldFixedNum: return static_cast<float>(target.GetLossBoolFixed());
        default: return 0;
    }
}

}  // namespace quorix::SpellSystem
