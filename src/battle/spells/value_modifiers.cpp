/*
 * Applies the numeric effects of a buff to its target. Damage, cure and shield amounts are worked
 * out in ConfigEvent and reused at each call-back, while attribute and mana amounts are worked out
 * at the call-back itself. Each ConfigEvent runs the base step first, since the lines after it
 * read the buff. Attribute and shield effects also undo themselves in OnFinsh; damage, cures and
 * mana are left as they are.
 */
#include "battle/spells/value_modifiers.h"

#include "battle/flow/actor.h"
#include "battle/screens/combat_log.h"
#include "battle/spells/buff.h"
#include "battle/spells/value_source_factory.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"
#include "engine/core/log.h"
#include "framework/messages/message_factory.h"

namespace quorix::SpellSystem {
namespace {

const char* LabelOf(AllEnum::AttributeValueType type) {
    using Type = AllEnum::AttributeValueType;
    switch (type) {
        case Type::Attack: return "攻击力";
        case Type::Defence: return "防御";
        case Type::Resistibility: return "特防";
        case Type::Blood: return "血量";
        case Type::Speed: return "速度";
        case Type::CritRate: return "暴击";
        case Type::CritDemage: return "爆伤";
        case Type::DamageAdd: return "输出伤害";
        case Type::DamageDel: return "减免伤害";
        case Type::BeHarmed: return "受到伤害";
        case Type::HitRate: return "特效命中";
        case Type::Injury: return "反伤";
    }
    return "";
}

// Parts that are zero are left out, and the percentage comes before the flat amount. A speed
// change of 5 points reads "速度 提升5点 速度". A negative number keeps its sign after the verb.
std::string DescribeChange(AllEnum::AttributeValueType type, int flat, int percent) {
    const auto verb = [](int amount) { return amount < 0 ? "降低了" : "提升"; };
    const char* label = LabelOf(type);
    std::string line = label;
    if (percent != 0) line += fmt::format("{}{}% {}", verb(percent), percent, label);
    if (flat != 0) line += fmt::format(" {}{}点 {}", verb(flat), flat, label);
    return line;
}

}  // namespace

void Attribute_Modifier::OnCallBack() {
    const AttributeValueSource& source = modify->AttributeValue;
    const auto number = static_cast<float>(ValueSourceFactory::GetAttributeNum(*modify, *buff));
    (source.IsFixed ? fixedNum : num) = Truncate(ValueSourceFactory::Affected(number, source.affect, *buff));
    OnAddLayer();
}

void Attribute_Modifier::OnAddLayer() {
    target->combatNum.ApplyBuff(modify->AttributeValue.attributeType, num, fixedNum);
    Record(DescribeChange(modify->AttributeValue.attributeType, num, fixedNum));
}

void Attribute_Modifier::OnSubLayer() {
    // Negating the lowest int would overflow, so the sign is changed in 64 bits and the result
    // brought back into range.
    target->combatNum.ApplyBuff(modify->AttributeValue.attributeType, SaturateToInt(-int64_t{num}),
                                SaturateToInt(-int64_t{fixedNum}));
}

void Attribute_Modifier::OnFinsh() {
    // Takes the amount back GetLimit times: with a limit of 3 and an attack bonus of 10, 30 points
    // go.
    for (int layer = 0; layer < buff->GetLimit(); ++layer) OnSubLayer();
}

Buff& Hurt_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    const float percent = ValueSourceFactory::Affected(ValueSourceFactory::GetHurtFixed(info, *buff),
                                                       info.HurtValue.affect, *buff);
    const float damage = ValueSourceFactory::GetHurtDamage(percent, info, *buff);
    // If the percentage is 30 after its affect term and the source attribute is 200, the damage is
    // 60; a DamageAdd of 10 raises it to 66.
    Damage = damage + damage * Share(attacker->combatNum.DamageAdd.Value);
    return *buff;
}

void Hurt_Modifier::OnCallBack() {
    // The second argument is the share of defence to ignore: 1 for poison and bleeding, 0 for a
    // buff without a state. Buffs with another state deal no damage here.
    switch (buff->Info.stateType) {
        case AllEnum::MonsterStateType::Toxication:
            return target->TakeDamage(Damage, 1, AllEnum::DamageType::Tox);
        case AllEnum::MonsterStateType::Bleed:
            return target->TakeDamage(Damage, 1, AllEnum::DamageType::Bleed);
        case AllEnum::MonsterStateType::Null:
            return target->TakeDamage(Damage, 0, AllEnum::DamageType::Spell);
        default: return;
    }
}

Buff& Cure_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    fixedNum = ValueSourceFactory::GetCureFixed(info, *buff);
    // Worked out once, so a later change of maximum HP does not alter what each call-back heals.
    CureValue = ValueSourceFactory::GetCureValue(fixedNum, info, *buff);
    return *buff;
}

void Cure_Modifier::OnCallBack() {
    target->Cure(CureValue);
}

Buff& Shield_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    fixedNum = ValueSourceFactory::GetShieldFixed(info, *buff);
    shieldValue = ValueSourceFactory::GetShieldValue(static_cast<float>(fixedNum), info, *buff);
    // One object serves for the whole buff, which is what lets OnFinsh remove exactly the shield
    // that was put up.
    shield = std::make_shared<Shield>(static_cast<float>(shieldValue), *buff);
    return *buff;
}

void Shield_Modifier::OnCallBack() {
    Log::Info("得到护盾保护");
    Record("得到护盾保护");
    OnAddLayer();
}

void Shield_Modifier::OnAddLayer() {
    // Refills the shield to its base instead of adding to what is left: one of 100 worn down to 30
    // returns to 100.
    shield->surValue = shield->baseValue;
    target->shield.Add(shield);
    target->UpdateShield();
}

void Shield_Modifier::OnFinsh() {
    target->shield.Remove(*shield);
    target->UpdateShield();
}

void Charge_Modifier::OnCallBack() {
    const int mana = ValueSourceFactory::GetChargeNum(*modify, *buff);
    Actor& side = *target->owner;
    // The mana goes to the owner of the buff's target, not of its caster. The sum saturates, so a
    // large charge cannot wrap round.
    side.SetMp(SaturatingSum(mana, side.Mp()));
    const std::string text =
        fmt::format("{}获得 充能 +{}", side.type == OwnerType::Enemy ? "敌人" : "玩家", mana);
    CombatLog::Instance().AddToQueue({text, side.type});
    ShowToast(text);
}

}  // namespace quorix::SpellSystem
