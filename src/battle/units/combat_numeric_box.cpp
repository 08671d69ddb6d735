/*
 * Sets up a unit's battle attributes from its stored info, routes buffs to them and prints them.
 * Each attribute is an `IntNumeric` that recomputes and bounds its `Value` when a layer is set or
 * raised, so readers take `Value` as it stands. Attributes that the constructor does not name
 * start at base 0.
 */
#include "battle/units/combat_numeric_box.h"

#include <fmt/core.h>

#include "data/player/user_monster_info.h"

namespace quorix {

CombatNumericBox::CombatNumericBox(const UserMonsterInfo& info) {
    Blood.SetBase(info.HP());
    Attack.SetBase(info.ATK());
    Defence.SetBase(info.DEF());
    Speed.SetBase(info.SP());
    CritRate.SetBase(info.CRI());
    CritDemage.SetBase(info.CIR_DG());
    EffectHit.SetBase(info.EFF_HIT());
    EffectDefense.SetBase(info.EFF_DEF());
}

void CombatNumericBox::ApplyBuff(AllEnum::AttributeValueType type, int flat, int percent) {
    const auto scale = [&](IntNumeric& attribute) {
        // The percentage also covers the flat amount: an attack of 1000 with 50 and 20 percent
        // becomes (1000 + 50) × 1.2 = 1260.
        attribute.BuffAdd(flat);
        attribute.BuffPctAdd(percent);
    };
    // A critical rate of 20 that gets 0 and 15 becomes 35, not 23.
    const auto addPoints = [&](IntNumeric& attribute) {
        attribute.BuffAdd(flat);
        attribute.BuffAdd(percent);
    };
    using Type = AllEnum::AttributeValueType;
    switch (type) {
        case Type::Attack: return scale(Attack);
        case Type::Defence: return scale(Defence);
        case Type::Blood: return scale(Blood);
        case Type::Speed: return scale(Speed);
        case Type::Resistibility: return addPoints(EffectDefense);
        case Type::CritRate: return addPoints(CritRate);
        case Type::CritDemage: return addPoints(CritDemage);
        case Type::DamageAdd: return addPoints(DamageAdd);
        case Type::DamageDel: return addPoints(DamageDel);
        case Type::BeHarmed: return addPoints(BeHarmed);
        case Type::HitRate: return addPoints(EffectHit);
        case Type::Injury: return addPoints(Injury);
    }
}

void CombatNumericBox::Reset() {
    for (IntNumeric* attribute : All()) attribute->Initialize();
}

// The pointers lead into this box, so they hold no longer than it does.
std::array<IntNumeric*, 14> CombatNumericBox::All() {
    return {&Blood,     &Shield,    &Attack,   &Defence,   &Speed,     &CritRate,      &CritDemage,
            &DamageAdd, &DamageDel, &BeHarmed, &SuckBoold, &EffectHit, &EffectDefense, &Injury};
}

std::string CombatNumericBox::GetCombatData() const {
    return fmt::format(
        "战斗数据 :\n攻击 {}\n防御 {}\n特防 {}\n速度 {}\n暴击 {}\n爆伤 {}\n"
        "输出伤害 {}\n减免伤害 {}\n受到伤害 {}\n命中率 {}\n反伤 {}\n",
        Attack.Value, Defence.Value, EffectDefense.Value, Speed.Value, CritRate.Value, CritDemage.Value,
        DamageAdd.Value, DamageDel.Value, BeHarmed.Value, EffectHit.Value, Injury.Value);
}

}  // namespace quorix
