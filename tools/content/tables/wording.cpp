/*
 * Maps the battle's enum codes to Chinese phrases for use in descriptions. Each function is a
 * single switch that returns a fixed phrase, except that TriggerWords also formats numbers from
 * the skill. A code without a phrase falls through to an empty result, so a caller has to handle
 * empty text. The functions share no state and can be called in any order.
 */
#include "tables/wording.h"

#include <fmt/core.h>

namespace quorix::content {

// The `op` codes are worded as enemies and the `tm` codes as the caster's own side. The views
// point at string literals, so they stay valid for the whole run.
std::string_view TargetWords(AllEnum::SelectTarget target) {
    using enum AllEnum::SelectTarget;
    // With no default label, a compiler that checks enum switches can warn when a new code has no
    // phrase.
    switch (target) {
        case opRandom: return "随机一名敌人";
        case opFiveRandom: return "随机敌人（选取5次）";
        case opFirst: return "最靠前的敌人";
        case opLast: return "最靠后的敌人";
        case opHighBoold: return "生命最高的敌人";
        case opLowBoold: return "生命最低的敌人";
        case opAll: return "敌方全体";
        case opSamePos: return "相同位置的敌人";
        case opFrontRow: return "敌方前排";
        case opBackRow: return "敌方后排";
        case opFrontCol: return "同列的前排敌人";
        case opBackCol: return "同列的后排敌人";
        case Self: return "自身";
        case tmRandom: return "随机一名队友";
        case tmRandomDie: return "随机一名阵亡队友";
        case tmFirst: return "我方最靠前者";
        case tmLast: return "我方最靠后者";
        case tmHighBoold: return "我方生命最高者";
        case tmLowBoold: return "我方生命最低者";
        case tmFrontRow: return "我方前排";
        case tmBackRow: return "我方后排";
        case tmAll: return "我方全体";
        case tmAllExceptSelf: return "其他队友";
        case tmAllDie: return "每名阵亡队友";
        // Differs from tmAllDie by saying "other" fallen teammates, which leaves the caster out.
        case tmAllDieExceptSelf: return "其他阵亡队友";
        case tmFrontCol: return "我方同列前排";
        case tmBackCol: return "我方同列后排";
        case lastTimeTargets: return "上个技能的目标";
        case skillTarget: return "目标";
        // Worded as the teammates of the target, not as everyone except the target.
        case exceptSkillTarget: return "目标的队友";
        case Null: break;
    }
    return {};
}

// These phrases name the quantity alone, with no direction or amount.
std::string_view AttributeWords(AllEnum::AttributeValueType attribute) {
    using enum AllEnum::AttributeValueType;
    switch (attribute) {
        case Attack: return "攻击";
        case Defence: return "防御";
        case Resistibility: return "效果抵抗";
        // Blood is worded as maximum health, not current health.
        case Blood: return "生命上限";
        case Speed: return "速度";
        case CritRate: return "暴击率";
        case CritDemage: return "暴击伤害";
        case DamageAdd: return "造成的伤害";
        case DamageDel: return "伤害减免";
        case BeHarmed: return "受到的伤害";
        case HitRate: return "效果命中";
        case Injury: return "反伤";
    }
    return {};
}

std::string_view StateWords(AllEnum::MonsterStateType state) {
    using enum AllEnum::MonsterStateType;
    switch (state) {
        case Invincible: return "无敌";
        // One code covers two named effects, bleeding or a grievous wound, so the phrase gives
        // both. Dizziness does the same with stun and freeze.
        case Bleed: return "流血或重创";
        case Toxication: return "中毒";
        case Dizziness: return "眩晕或冰冻";
        case Sneer: return "被嘲讽";
        case Sleep: return "沉睡";
        case Silence: return "沉默";
        case Anger: return "狂怒";
        case Null: break;
    }
    return {};
}

// Unlike the noun phrases above, these are verb phrases told from the side of the unit that loses
// the effect, so they need that unit as their subject.
std::string_view DispelWords(AllEnum::RemoveBuffType type) {
    using enum AllEnum::RemoveBuffType;
    switch (type) {
        case RemoveAGainBuff: return "失去一个增益效果";
        case RemoveAllGainBuff: return "失去所有增益效果";
        case RemoveADeBuff: return "解除一个负面效果";
        case RemoveAllDeBuff: return "解除所有负面效果";
        // Worded as having a buff taken away by someone, where RemoveAGainBuff merely says it is
        // lost.
        case GetAGainBuff: return "被夺走一个增益效果";
    }
    return {};
}

std::string_view SourceWords(AllEnum::HurtSourceType source) {
    using enum AllEnum::HurtSourceType;
    switch (source) {
        case Attack: return "攻击力";
        case Defence: return "防御力";
        case Blood: return "生命上限";
    }
    return {};
}

// This overload also says whose stat counts: the `Self` codes name the caster, while the `Target`
// codes use "its", which relies on the surrounding sentence having mentioned the target.
std::string_view SourceWords(AllEnum::HurtValueSourceType source) {
    using enum AllEnum::HurtValueSourceType;
    switch (source) {
        case SelfFixedAttack: return "施法者攻击力";
        case SelfFixedDefence: return "施法者防御力";
        case SelfFixedMaxBlood: return "施法者生命上限";
        case TargetFixedAttack: return "其攻击力";
        case TargetFixedDefence: return "其防御力";
        case TargetFixedMaxBlood: return "其生命上限";
    }
    return {};
}

// Returns an owned string, not a view, because two of the phrases are built at run time.
std::string TriggerWords(const SkillBaseInfo& skill) {
    using enum AllEnum::PassiveEventType;
    switch (skill.PassiveEventType) {
        case OnBorn: return "登场时";
        // The phrase is narrower than the code's name: it speaks of being felled by a skill, as
        // OnBeHit speaks of being hit by one.
        case OnDie: return "被技能击倒时";
        case OnHit: return "每次命中后";
        case OnBeHit: return "被技能命中后";
        case OnKillEnemy: return "击倒敌人后";
        case OnMoveStart: return "行动开始时";
        case OnTmMoveStart: return "队友行动时";
        case OnMoveEnd: return "行动结束后";
        // The count goes in as stored, with no range check: 3 reads as "every 3 enemy actions".
        // OnTime treats its seconds the same way.
        case OnOpActionTime: return fmt::format("敌方每行动{}次", skill.passiveOnEnemyActionTime);
        case OnTime: return fmt::format("每隔{}秒", skill.passiveCountDown);
        case HpChange: return "生命变化时";
        // Null gives the same empty string as an unlisted value, so the result cannot tell them
        // apart.
        case Null: break;
    }
    return {};
}

}  // namespace quorix::content
