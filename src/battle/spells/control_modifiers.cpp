/*
 * Implements the effects that dispel or steal buffs, force a target, shift the action value and
 * revive a unit. Each ConfigEvent override calls the base first, since that fills in the `target`,
 * `attacker` and `buff` that the rest of it reads. Dispelling only sets `IsFinsh`, so the manager
 * still removes the buff in its own tick, with follow-ups and `OnFinsh`.
 */
#include "battle/spells/control_modifiers.h"

#include "battle/spells/buff.h"
#include "battle/spells/buff_deployer.h"
#include "battle/spells/monster_buff_manager.h"
#include "engine/core/random.h"
#include "framework/messages/message_factory.h"

namespace quorix::SpellSystem {

Buff& RemoveBuff_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    type = info.removeBuffType;
    // A pointer and not a copy, so that a later callback also sees buffs gained since this one
    // landed.
    allBuffs = &target->buffManager->buffs;
    return *buff;
}

void RemoveBuff_Modifier::OnCallBack() {
    constexpr auto kGain = AllEnum::BuffTag::Buff;
    constexpr auto kHarm = AllEnum::BuffTag::DeBuff;
    switch (type) {
        case AllEnum::RemoveBuffType::RemoveAGainBuff: FinishOne(kGain); return Record("被驱散一个增益效果");
        case AllEnum::RemoveBuffType::RemoveAllGainBuff:
            FinishAll(kGain);
            return Record("被驱散所有增益效果");
        case AllEnum::RemoveBuffType::RemoveADeBuff: FinishOne(kHarm); return Record("被驱散一个负面效果");
        case AllEnum::RemoveBuffType::RemoveAllDeBuff: FinishAll(kHarm); return Record("被驱散所有负面效果");
        case AllEnum::RemoveBuffType::GetAGainBuff:
            // The copy is a new buff with its own clock and no finish mark, while the original
            // keeps its mark and goes away.
            if (const BuffPtr stolen = FinishOne(kGain))
                BuffDeployer::Instance().AddBuffToMonster(*stolen, attacker);
            return Record("被偷取了一个增益效果");
    }
}

// Filters a copy, because erasing from the live list would drop buffs without closing them.
std::vector<BuffPtr> RemoveBuff_Modifier::BuffsTagged(AllEnum::BuffTag tag) const {
    std::vector<BuffPtr> tagged = *allBuffs;
    std::erase_if(tagged, [tag](const BuffPtr& other) { return other->Info.BuffTag != tag; });
    return tagged;
}

BuffPtr RemoveBuff_Modifier::FinishOne(AllEnum::BuffTag tag) const {
    const std::vector<BuffPtr> tagged = BuffsTagged(tag);
    if (tagged.empty()) return nullptr;
    const BuffPtr& picked = tagged[static_cast<size_t>(Random::Range(0, static_cast<int>(tagged.size())))];
    picked->IsFinsh = true;
    return picked;
}

void RemoveBuff_Modifier::FinishAll(AllEnum::BuffTag tag) const {
    for (const BuffPtr& other : BuffsTagged(tag)) other->IsFinsh = true;
}

Buff& ForceTarget_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    // Set as the buff lands, ahead of `OnStart`. A later taunt overwrites the pointer, so the
    // newest caster wins.
    target->ForceTarget = attacker;
    return *buff;
}

Buff& ActionValue_Modifier::ConfigEvent(const ModifierInfo& info, Buff& ownBuff) {
    IModifier::ConfigEvent(info, ownBuff);
    value = info.actionValue;
    return *buff;
}

void ActionValue_Modifier::OnCallBack() {
    // The value is signed: from 40, a value of -15 leads to 25.
    target->SetCurActionValue(target->CurActionValue() + static_cast<float>(value));
}

void ReBirth_Modifier::OnCallBack() {
    Record("复活了");
    ShowToast(target->Kind().name + " 怪物复活");
    target->InitData();
}

}  // namespace quorix::SpellSystem
