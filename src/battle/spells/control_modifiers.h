/// The effects that decide whether, when and against whom a unit acts, and what buffs it keeps.
#pragma once

#include "battle/spells/modifier.h"
#include "battle/units/monster_card.h"

namespace quorix::SpellSystem {

/// Dispels gains or harms, or steals a gain for the caster.
class RemoveBuff_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnCallBack() override;

    std::vector<BuffPtr> BuffsTagged(AllEnum::BuffTag tag) const;
    /// Answers the buff that it picked; null when there is none.
    BuffPtr FinishOne(AllEnum::BuffTag tag) const;
    void FinishAll(AllEnum::BuffTag tag) const;

    AllEnum::RemoveBuffType type = AllEnum::RemoveBuffType::RemoveADeBuff;
    /// The target's live list.
    const std::vector<BuffPtr>* allBuffs = nullptr;
};

/// A taunt: the target can only strike the caster.
class ForceTarget_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnFinsh() override { target->ForceTarget = nullptr; }
};

/// Holds one of the target's locks. A lock is a single flag: of two buffs, the first to end opens it.
template <bool MonsterCard::*kLock>
class LockModifier : public IModifier {
    void OnStart() override { target->*kLock = true; }
    void OnFinsh() override { target->*kLock = false; }
};

class BanSpeed_Modifier : public LockModifier<&MonsterCard::LockAction> {};
class BanSkill_Modifier : public LockModifier<&MonsterCard::LockSkill> {};
class Invincible_Modifier : public LockModifier<&MonsterCard::LockBood> {};

/// Pushes the action gauge forwards or back.
class ActionValue_Modifier : public IModifier {
    Buff& ConfigEvent(const ModifierInfo& info, Buff& ownBuff) override;
    void OnCallBack() override;

    int value = 0;
    bool IsFix = false;
};

class ReBirth_Modifier : public IModifier {
    void OnCallBack() override;
};

}  // namespace quorix::SpellSystem
