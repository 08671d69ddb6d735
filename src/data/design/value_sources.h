/*
 * Plain records that describe how a number of a buff is to be found; nothing is calculated here.
 * Each pairs a source kind with a number of its own and a skill position, and those for damage,
 * attributes and proportions also carry an AffectValueSource. The defaults differ: time,
 * proportion, charge and shield start from SetValue, while attribute, damage and cure start from
 * FromSkill. Each record repeats its fields in QUORIX_RECORD, so a new field belongs in both
 * places.
 */
#pragma once

#include <string>

#include "engine/json/record.h"
#include "framework/all_enum.h"

/// Where the numbers of a buff come from: the record itself, the skill that deployed the buff, or the
/// caster's skill at `skillPosType`. "Fixed" numbers are percentages.
namespace quorix {

/// A quantity of the battle that modulates a number.
struct AffectValueSource {
    // Both selectors start as Null, so a fresh record names neither an operator nor a quantity.
    AllEnum::OperatorSign signType = AllEnum::OperatorSign::Null;
    AllEnum::AffectValueSourceType affectType = AllEnum::AffectValueSourceType::Null;
    std::string buffID = "key";
    float buffMulNum = 1;
    float lossHpFixed = 0;
    float lossHpUpAttributeFixed = 0;

    QUORIX_RECORD(AffectValueSource, signType, affectType, buffID, buffMulNum, lossHpFixed,
                  lossHpUpAttributeFixed)
};

// Num is a float, so a duration can hold fractions such as 2.5, unlike the whole percentages of
// the records below.
struct TimeValueSource {
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::SetValue;
    float Num = 0;  ///< seconds
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;

    QUORIX_RECORD(TimeValueSource, NumSource, Num, skillPosType)
};

struct PropValueSource {
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::SetValue;
    // A record left at its defaults therefore stands for 100 percent, not for zero.
    int Num = 100;  ///< percent
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;
    AffectValueSource affect;

    QUORIX_RECORD(PropValueSource, NumSource, Num, skillPosType, affect)
};

struct AttributeValueSource {
    AllEnum::AttributeValueType attributeType = AllEnum::AttributeValueType::Attack;
    AllEnum::NumSourceType type = AllEnum::NumSourceType::FromSkill;
    // Decides how CustomFixedValue reads: 20 is 20 percent when this is true and a flat 20 when it
    // is false.
    bool IsFixed = true;  ///< a percentage rather than a flat amount
    int CustomFixedValue = 0;
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;
    AffectValueSource affect;

    QUORIX_RECORD(AttributeValueSource, attributeType, type, IsFixed, CustomFixedValue, skillPosType, affect)
};

// Left at its defaults, the record takes its number from the skill, so the 0 in FixedNum does not
// by itself mean no damage.
struct HurtValueSource {
    AllEnum::HurtValueSourceType hurtSource = AllEnum::HurtValueSourceType::SelfFixedAttack;
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::FromSkill;
    int FixedNum = 0;
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;
    AffectValueSource affect;

    QUORIX_RECORD(HurtValueSource, hurtSource, NumSource, FixedNum, skillPosType, affect)
};

struct CureValueSource {
    AllEnum::CureValueSourceType cureSource = AllEnum::CureValueSourceType::TargetFixedMaxBlood;
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::FromSkill;
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;
    int FixedNum = 0;

    QUORIX_RECORD(CureValueSource, cureSource, NumSource, skillPosType, FixedNum)
};

struct ChargeValueSource {
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::SetValue;
    int FixedNum = 0;
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;

    QUORIX_RECORD(ChargeValueSource, NumSource, FixedNum, skillPosType)
};

// Unlike the cure record, this one starts from SetValue with FixedNum 0, so a usable shield needs
// one of the two changed.
struct ShieldValueSource {
    AllEnum::ShieldValueSourceType shieldSource = AllEnum::ShieldValueSourceType::SelfFixedMaxBlood;
    AllEnum::NumSourceType NumSource = AllEnum::NumSourceType::SetValue;
    AllEnum::SkillPosType skillPosType = AllEnum::SkillPosType::Skill_1;
    int FixedNum = 0;

    QUORIX_RECORD(ShieldValueSource, shieldSource, NumSource, skillPosType, FixedNum)
};

}  // namespace quorix
