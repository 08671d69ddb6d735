#pragma once

#include "battle/battle_types.h"
#include "data/design/buff_info.h"
#include "data/design/skill_base_info.h"

namespace quorix::SpellSystem {

class BattleUtil {
public:
    /// A division by 0 leaves `Num` as it is.
    static float OperatorNum(float Num, float AffectValue, AllEnum::OperatorSign sign);
};

/// Turns the sources that design records name into the numbers of one buff or hit. Nothing here changes the
/// battle. "Fixed" numbers are percentages.
class ValueSourceFactory {
public:
    static float GetBuffTime(const Buff& buff);
    static float GetBuffProp(const Buff& buff);
    /// Before its affect term.
    static int GetAttributeNum(const ModifierInfo& modify, const Buff& buff);
    static float GetHurtFixed(const ModifierInfo& modify, const Buff& buff);
    static float GetHurtDamage(float fixedNum, const ModifierInfo& modify, const Buff& buff);
    static float GetCureFixed(const ModifierInfo& modify, const Buff& buff);
    static float GetCureValue(float fixedNum, const ModifierInfo& modify, const Buff& buff);
    static int GetShieldFixed(const ModifierInfo& modify, const Buff& buff);
    static int GetShieldValue(float fixedNum, const ModifierInfo& modify, const Buff& buff);
    static int GetChargeNum(const ModifierInfo& modify, const Buff& buff);

    /// The HP terms read the caster, the layer term the target.
    static float GetAffectValue(const AffectValueSource& affect, const MonsterCard& attacker,
                                const MonsterCard& target);
    /// `number` combined with the affect term by the term's operator.
    static float Affected(float number, const AffectValueSource& affect, const Buff& buff);
    static float GetBonusDamageFixed(const SkillBonusDamage& bonus, const MonsterCard& attacker,
                                     const MonsterCard& target, bool isCrit);
};

}  // namespace quorix::SpellSystem
