#pragma once

#include <array>
#include <string>

#include "battle/units/numeric.h"
#include "framework/all_enum.h"

namespace quorix {

class UserMonsterInfo;

/// The attributes of a unit for one life. All but the first five are percentages.
class CombatNumericBox {
public:
    CombatNumericBox() = default;
    explicit CombatNumericBox(const UserMonsterInfo& info);

    /// Adds a buff's flat amount and percentage. On an attribute that is itself a percentage, both are
    /// points.
    void ApplyBuff(AllEnum::AttributeValueType type, int flat, int percent);
    void Reset();
    std::array<IntNumeric*, 14> All();
    /// For diagnostics.
    std::string GetCombatData() const;

    IntNumeric Blood{0, 50000};  ///< the maximum HP
    IntNumeric Shield{0, 50000};
    IntNumeric Attack{0, 5000};
    IntNumeric Defence{0, 5000};
    IntNumeric Speed{0, 150};
    IntNumeric CritRate{0, 100};
    IntNumeric CritDemage{0, 500};
    IntNumeric DamageAdd{0, 300};  ///< more damage dealt
    IntNumeric DamageDel{0, 100};  ///< less damage taken
    IntNumeric BeHarmed{0, 300};   ///< more damage taken
    IntNumeric SuckBoold{0, 200};
    IntNumeric EffectHit{0, 100};
    IntNumeric EffectDefense{0, 100};
    IntNumeric Injury{0, 200};  ///< damage reflected
};

}  // namespace quorix
