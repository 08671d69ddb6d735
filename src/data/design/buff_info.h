#pragma once

#include <string>
#include <vector>

#include "data/design/value_sources.h"

namespace quorix {

/// A condition for deploying a buff: spending layers of another.
struct BuffValidCondiction {
    AllEnum::BuffValidType ValidType = AllEnum::BuffValidType::Null;
    std::string costBuffID;
    int costBuffIDCount = 0;

    QUORIX_RECORD(BuffValidCondiction, ValidType, costBuffID, costBuffIDCount)
};

/// One effect of a buff. `ModiferType` chooses which of the other fields applies.
struct ModifierInfo {
    AllEnum::ModiferType ModiferType = AllEnum::ModiferType::Null;
    AttributeValueSource AttributeValue;
    HurtValueSource HurtValue;
    CureValueSource cureValue;
    ShieldValueSource ShieldValue;
    int actionValue = 0;
    ChargeValueSource charge;
    AllEnum::RemoveBuffType removeBuffType = AllEnum::RemoveBuffType::RemoveAGainBuff;

    QUORIX_RECORD(ModifierInfo, ModiferType, AttributeValue, HurtValue, cureValue, ShieldValue, actionValue,
                  charge, removeBuffType)
};

/// A buff: effects that a skill places on units, at once or for a time.
struct BuffInfo {
    std::string ID;
    std::string Desc;
    AllEnum::SelectTarget SelectType = AllEnum::SelectTarget::skillTarget;
    BuffValidCondiction ValidCondiction;
    AllEnum::BuffTag BuffTag = AllEnum::BuffTag::Null;
    AllEnum::MonsterStateType stateType = AllEnum::MonsterStateType::Null;
    AllEnum::BuffOverlap BuffOverlap = AllEnum::BuffOverlap::None;
    int MaxLimit = 1;
    AllEnum::BuffShutDownType BuffShutDownType = AllEnum::BuffShutDownType::All;
    PropValueSource PropSource;
    TimeValueSource TimeSource;
    float CallFrequency = 0;  ///< seconds between periodic effects
    AllEnum::BuffCalculateType BuffCalculate = AllEnum::BuffCalculateType::Once;
    std::vector<ModifierInfo> Modifiers;
    std::vector<std::string> OnEndBuffs;
    std::vector<std::string> OnDieBuffs;

    QUORIX_RECORD(BuffInfo, ID, Desc, SelectType, ValidCondiction, BuffTag, stateType, BuffOverlap, MaxLimit,
                  BuffShutDownType, PropSource, TimeSource, CallFrequency, BuffCalculate, Modifiers,
                  OnEndBuffs, OnDieBuffs)
};

}  // namespace quorix
