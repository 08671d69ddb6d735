/*
 * Connects effects to buffs. BuffEventFactory creates the modifier for a type, and ConfigEvent
 * subscribes its five hooks to the matching events of the buff. From then on the buff drives the
 * modifier, which overrides just the hooks that it needs.
 */
#include "battle/spells/modifier.h"

#include "battle/screens/combat_log.h"
#include "battle/spells/buff.h"
#include "battle/spells/control_modifiers.h"
#include "battle/spells/value_modifiers.h"

namespace quorix::SpellSystem {

// The handlers capture `this`, so the modifier must stay at one address while the buff can raise
// events; the buff's `unique_ptr` ensures that even when its vector grows. `info` is kept as a
// pointer and must outlive the modifier. A second call would subscribe the hooks twice and double
// the effect.
Buff& IModifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    modify = &info;
    buff = &ownBuff;
    attacker = buff->Attacker;
    target = buff->Target;
    buff->OnStart.Add([this] { OnStart(); });
    buff->OnCallBack.Add([this] { OnCallBack(); });
    buff->OnAddLayer.Add([this] { OnAddLayer(); });
    buff->OnSubLayer.Add([this] { OnSubLayer(); });
    buff->OnFinsh.Add([this] { OnFinsh(); });
    return *buff;
}

void IModifier::Record(const std::string& text) const {
    CombatLog::Instance().RecordAMsg(*target, text);
}

std::unique_ptr<IModifier> BuffEventFactory::CreateModifier(AllEnum::ModiferType type) {
    using Type = AllEnum::ModiferType;
    switch (type) {
        case Type::Attribute: return std::make_unique<Attribute_Modifier>();
        case Type::Hurt: return std::make_unique<Hurt_Modifier>();
        case Type::Cure: return std::make_unique<Cure_Modifier>();
        case Type::Shield: return std::make_unique<Shield_Modifier>();
        case Type::RemoveBuff: return std::make_unique<RemoveBuff_Modifier>();
        case Type::ForceTarget: return std::make_unique<ForceTarget_Modifier>();
        case Type::BanSpeed: return std::make_unique<BanSpeed_Modifier>();
        case Type::BanSkill: return std::make_unique<BanSkill_Modifier>();
        case Type::Invincible: return std::make_unique<Invincible_Modifier>();
        case Type::ActionValue: return std::make_unique<ActionValue_Modifier>();
        case Type::Charge: return std::make_unique<Charge_Modifier>();
        case Type::ReBirth: return std::make_unique<ReBirth_Modifier>();
        // Leads to the null result, which ConfigBuff skips. Without a default case, compilers can
        // warn about a type that is not handled.
        case Type::Null: break;
    }
    return nullptr;
}

std::unique_ptr<IBuffValid> BuffEventFactory::CreateBuffValid(AllEnum::BuffValidType type) {
    return type == AllEnum::BuffValidType::Null ? std::make_unique<Null_BuffValid>() : nullptr;
}

}  // namespace quorix::SpellSystem
