#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "framework/all_enum.h"

namespace quorix {

/// The share of its health, in percent, that a caster pays besides the mana.
struct SkillExtraCost {
    AllEnum::SkillExtraCostType type = AllEnum::SkillExtraCostType::Null;
    float costValue = 0;

    QUORIX_RECORD(SkillExtraCost, type, costValue)
};

/// Damage that a skill adds under a condition.
struct SkillBonusDamage {
    AllEnum::BonusDamageType type = AllEnum::BonusDamageType::Null;
    float HpLessThen = 0;
    std::string BuffID;
    AllEnum::MonsterStateType StateType = AllEnum::MonsterStateType::Null;
    float damageFixed = 0;

    QUORIX_RECORD(SkillBonusDamage, type, HpLessThen, BuffID, StateType, damageFixed)
};

/// A skill. "Fixed" numbers are percentages.
struct SkillBaseInfo {
    int ID = 0;
    std::string resPath;
    std::string name;
    std::string des;  ///< "--" stands for the number of the skill's level
    AllEnum::SelectTarget SelectTarget = AllEnum::SelectTarget::Null;
    AllEnum::SkillType SkillType = AllEnum::SkillType::Hurt;
    AllEnum::HurtSourceType hurtSourceType = AllEnum::HurtSourceType::Attack;
    int cost = 0;
    SkillExtraCost extraConst;
    float CoolTime = 0;
    int hitCount = 1;
    SkillBonusDamage bonusDamage;
    int IgnoreDefFixed = 0;
    int SuckBooldFixed = 0;
    AllEnum::PassiveEventType PassiveEventType = AllEnum::PassiveEventType::Null;
    int passiveOnEnemyActionTime = 1;
    int passiveCountDown = 1;
    std::vector<int> percent;  ///< the skill's number at level 1, 2 and so on
    std::vector<std::string> Buffs;
    std::vector<std::string> OnCritBuffs;
    std::vector<std::string> OnEnemyDieBuffs;

    int MaxLevel() const { return percent.empty() ? 1 : static_cast<int>(percent.size()); }

    QUORIX_RECORD(SkillBaseInfo, ID, resPath, name, des, SelectTarget, SkillType, hurtSourceType, cost,
                  extraConst, CoolTime, hitCount, bonusDamage, IgnoreDefFixed, SuckBooldFixed,
                  PassiveEventType, passiveOnEnemyActionTime, passiveCountDown, percent, Buffs, OnCritBuffs,
                  OnEnemyDieBuffs)
};

}  // namespace quorix
