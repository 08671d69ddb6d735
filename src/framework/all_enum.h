/*
 * Names the choices for skills, buffs, targets, value sources and interface layers as enumerations
 * with explicit numbers; there is no logic here. A number has a meaning only within its own
 * enumeration: 120 is `TargetFixedMaxBlood` in `HurtValueSourceType` but `SelfFixedMaxBlood` in
 * `CureValueSourceType`, and `CritRate` is 60 in `AttributeValueType` but 10 in
 * `BuffPreEventType`. Converting from one to another must therefore go by name. Nor does zero
 * always mean no choice: it is `Null` in `BuffTag`, `Attack` in `HurtSourceType`, and missing from
 * `SkillPosType`, which starts at 1.
 */
#pragma once

#include "framework/enum_utils.h"

/// The enumerations that the design data, the player's records and the battle share. Their values are stored
/// in records and some of their names select classes, so neither may change.
namespace quorix {

// Declared in `quorix` itself, so it is written without the `AllEnum` qualifier that the
// enumerations below need. The numbers rise by one from `N` to `SSR` and leave no gap: a value put
// between `SR` and `SSR` would push `SSR` to 4, and a record that holds 3 would then read as the
// new value. An addition at the end leaves the stored numbers as they are.
QUORIX_ENUM(EggRareType, N = 0, R = 1, SR = 2, SSR = 3)

namespace AllEnum {

// Player records and settings

QUORIX_ENUM(LanuageType, Chinese = 0, English = 1)
QUORIX_ENUM(FpsType, Low = 0, Middle = 1, High = 2)
QUORIX_ENUM(MonsterOrginType, Null = 0, OpenEgg = 1, Shop = 2, Battle = 3, Fusion = 4, AreanAward = 5)

// Skills

QUORIX_ENUM(SkillPosType, Skill_1 = 1, Skill_2 = 2, Skill_3 = 3)
QUORIX_ENUM(SkillType, Hurt = 0, Assist = 1, Passive = 2)
QUORIX_ENUM(SkillExtraCostType, Null = 0, CurHpFixed = 10, HpFixed = 20)
QUORIX_ENUM(HurtSourceType, Attack = 0, Defence = 1, Blood = 2)
QUORIX_ENUM(PassiveEventType, Null = 0, OnBorn = 10, OnDie = 20, OnHit = 30, OnBeHit = 40, OnKillEnemy = 50,
            OnMoveStart = 60, OnTmMoveStart = 61, OnMoveEnd = 70, OnOpActionTime = 80, OnTime = 90,
            HpChange = 100)
QUORIX_ENUM(BonusDamageType, Null = 0, OnCrit = 10, OnBloodLessThen = 20, OnState = 30, OnSubEnemyCount = 40,
            OnHasBuff = 50, SubBooldFixedNum = 60)

/// `op` codes select among the acting unit's opponents, `tm` codes on its own side.
QUORIX_ENUM(SelectTarget, Null = 0, opRandom = 10, opFiveRandom = 15, opFirst = 20, opLast = 30,
            opHighBoold = 40, opLowBoold = 50, opAll = 60, opSamePos = 70, opFrontRow = 80, opBackRow = 90,
            opFrontCol = 100, opBackCol = 110, Self = 120, tmRandom = 130, tmRandomDie = 131, tmFirst = 140,
            tmLast = 150, tmHighBoold = 160, tmLowBoold = 170, tmFrontRow = 180, tmBackRow = 190, tmAll = 200,
            tmAllExceptSelf = 201, tmAllDie = 202, tmAllDieExceptSelf = 203, tmFrontCol = 210,
            tmBackCol = 220, lastTimeTargets = 221, skillTarget = 230, exceptSkillTarget = 240)

// Buffs

QUORIX_ENUM(BuffTag, Null = 0, Buff = 1, DeBuff = 2)
QUORIX_ENUM(BuffOverlap, None = 0, ResterTime = 20, StackedLayer = 40, ResterAndStackedLayer = 50, Reset = 60)
QUORIX_ENUM(BuffShutDownType, All = 0, Layer = 1)
QUORIX_ENUM(BuffCalculateType, Once = 0, Loop = 1)
QUORIX_ENUM(ModiferType, Null = 0, Attribute = 20, Hurt = 30, Cure = 40, Shield = 42, RemoveBuff = 50,
            ForceTarget = 100, BanSpeed = 110, BanSkill = 120, Invincible = 130, ActionValue = 140,
            Charge = 150, ReBirth = 160)
QUORIX_ENUM(RemoveBuffType, RemoveAGainBuff = 0, RemoveAllGainBuff = 10, RemoveADeBuff = 20,
            RemoveAllDeBuff = 30, GetAGainBuff = 40)
QUORIX_ENUM(AttributeValueType, Attack = 0, Defence = 20, Resistibility = 30, Blood = 40, Speed = 50,
            CritRate = 60, CritDemage = 70, DamageAdd = 80, DamageDel = 90, BeHarmed = 100, HitRate = 140,
            Injury = 150)
QUORIX_ENUM(BuffValidType, Null = 0, CostBuffLayer = 50)
QUORIX_ENUM(MonsterStateType, Null = 0, Invincible = 10, Bleed = 20, Toxication = 30, Dizziness = 40,
            Sneer = 50, Sleep = 60, Silence = 70, Anger = 80)

// Value sources

QUORIX_ENUM(NumSourceType, SetValue = 0, FromSkill = 20, FromOtherSkill = 21)
QUORIX_ENUM(HurtValueSourceType, SelfFixedAttack = 0, SelfFixedDefence = 10, SelfFixedMaxBlood = 20,
            TargetFixedAttack = 100, TargetFixedDefence = 110, TargetFixedMaxBlood = 120)
QUORIX_ENUM(CureValueSourceType, TargetFixedMaxBlood = 40, SelfFixedMaxBlood = 120)
QUORIX_ENUM(ShieldValueSourceType, SelfFixedMaxBlood = 10)
QUORIX_ENUM(AffectValueSourceType, Null = 0, SelfSurplusBloodFixedNum = 20, SelfLossBloodFixedNum = 30,
            BuffLayerNum = 40, LossHpFixedUpAttribute = 50)
QUORIX_ENUM(OperatorSign, Null = 0, Add = 10, Sub = 20, Mul = 30, Div = 40)

/// How a floating number and the combat log show a hit.
QUORIX_ENUM(DamageType, Spell = 0, Crit = 1, Cure = 2, Tox = 3, Bleed = 4)

// Toolkit

QUORIX_ENUM(UIContainerType, UICT_Top = 0, UICT_Left = 1, UICT_Center = 2, UICT_Right = 3, UICT_Botoom = 4)
QUORIX_ENUM(UILayerType, UI_DefaultLayer = 0, UI_Background = 10, UI_Normal = 20, UI_OverView = 30,
            UI_GuideView = 40, UI_ToastView = 50)
QUORIX_ENUM(LoadingViewType, LVT_H = 0, LVT_V = 1, LVT_Splahk = 2)
QUORIX_ENUM(BuffPreEventType, Null = 0, CritRate = 10)
QUORIX_ENUM(PathType, Resources = 0, PersistentData = 1, ReadOnlyAssets = 2)
QUORIX_ENUM(SerializaedType, Binary = 0, Json = 1)
QUORIX_ENUM(QualitySetting, Medium = 0, High = 1)

}  // namespace AllEnum
}  // namespace quorix
