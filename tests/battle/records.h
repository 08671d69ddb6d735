/// Short ways to write the design records that the battle's tests need.
#pragma once

#include <gmock/gmock.h>

#include "support/battle/battle_rig.h"

namespace quorix {

using namespace AllEnum;

inline SkillBaseInfo Strike(int percent, SelectTarget target = SelectTarget::opFirst) {
    return {.name = "打击", .SelectTarget = target, .percent = {percent}};
}

inline SkillBaseInfo Passive(PassiveEventType event, SelectTarget target, const std::string& buffId) {
    return {.name = "被动",
            .SelectTarget = target,
            .SkillType = SkillType::Passive,
            .PassiveEventType = event,
            .Buffs = {buffId}};
}

/// Acts once, on its first tick, and lasts that long.
inline BuffInfo Effect(ModifierInfo modifier, float seconds = 0, BuffTag tag = BuffTag::Null) {
    return {.BuffTag = tag, .TimeSource = {.Num = seconds}, .Modifiers = {std::move(modifier)}};
}

inline ModifierInfo Only(ModiferType type) {
    return {.ModiferType = type};
}

inline ModifierInfo Raise(AttributeValueType attribute, int percent) {
    return {.ModiferType = ModiferType::Attribute,
            .AttributeValue = {
                .attributeType = attribute, .type = NumSourceType::SetValue, .CustomFixedValue = percent}};
}

inline ModifierInfo HurtByAttack(int percent) {
    return {.ModiferType = ModiferType::Hurt,
            .HurtValue = {.NumSource = NumSourceType::SetValue, .FixedNum = percent}};
}

inline ModifierInfo ShieldOfHp(int percent) {
    return {.ModiferType = ModiferType::Shield, .ShieldValue = {.FixedNum = percent}};
}

/// Permanent, and gains a layer each time it is placed: counts how often something happened.
inline BuffInfo Counter() {
    return {
        .BuffOverlap = BuffOverlap::StackedLayer, .MaxLimit = 1000, .TimeSource = {.Num = Buff::kPermanent}};
}

class BattleTest : public testing::Test, public BattleRig {
protected:
    using BattleRig::Run;

    /// Lets a buff land on a unit from itself and act.
    void Give(MonsterCard& unit, const std::string& buffId) {
        Place(buffId, unit, unit);
        Step();
    }
};

}  // namespace quorix
