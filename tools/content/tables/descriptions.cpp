/*
 * Composes the Chinese tooltips of skills and buffs from their records. A skill's text opens with
 * its trigger or any health cost, goes on with its strike or the buffs it places, and ends with
 * its cooldown. Placed buffs and buff tooltips share one wording of effects, duration and layers,
 * built from small clauses joined with Chinese punctuation. Other buffs are looked up by
 * identifier and must already exist, and numbers that depend on the skill are left as a mark.
 */
#include "tables/descriptions.h"

#include <fmt/format.h>

#include "tables/game_limits.h"
#include "tables/wording.h"

namespace quorix::content {
namespace {

using namespace AllEnum;
using BuffIds = std::vector<std::string>;

// Drops the sign because the words around the number give the direction: -20 beside the word for
// lowering reads as lowered by 20%. A number from the skill becomes kNumberMark, not a figure.
std::string Number(NumSourceType source, int own) {
    return source == NumSourceType::SetValue ? std::to_string(std::abs(own)) : std::string(kNumberMark);
}

std::string Quoted(const Buff& buff) {
    return "「" + buff.name + "」";
}

std::string AttributeChange(const AttributeValueSource& value) {
    const std::string change =
        fmt::format("{}{}{}%", AttributeWords(value.attributeType), IsReduction(value) ? "降低" : "提升",
                    Number(value.type, value.CustomFixedValue));
    // Only the lost-health multiplier is put into words; the layer multiplier behind -$ already
    // shows as a reduction.
    if (value.affect.affectType != AffectValueSourceType::LossHpFixedUpAttribute) return change;
    return fmt::format("每损失{}%生命，{}", value.affect.lossHpFixed, change);
}

std::string Damage(const HurtValueSource& value, const BuffInfo& buff, const Buffs& buffs) {
    const bool perLayer = value.affect.affectType == AffectValueSourceType::BuffLayerNum;
    // Having any state at all means piercing damage here; for table rows CheckRules leaves only
    // Bleed and Toxication beside a Hurt effect.
    const bool ignoresDefence = buff.stateType != MonsterStateType::Null;
    return fmt::format(
        "{}受到{}{}%的{}伤害", perLayer ? "每有一层" + Quoted(buffs.At(value.affect.buffID)) + "便" : "",
        SourceWords(value.hurtSource), Number(value.NumSource, value.FixedNum), ignoresDefence ? "穿透" : "");
}

/// What an effect does, as a predicate of the unit that carries it.
std::string Effect(const ModifierInfo& effect, const BuffInfo& buff, const Buffs& buffs) {
    // There is no default case, so a compiler that checks switches can point out a new kind; Null
    // gives an empty text.
    switch (effect.ModiferType) {
        case ModiferType::Attribute: return AttributeChange(effect.AttributeValue);
        case ModiferType::Hurt: return Damage(effect.HurtValue, buff, buffs);
        case ModiferType::Cure: {
            const CureValueSource& cure = effect.cureValue;
            const bool ofCaster = cure.cureSource == CureValueSourceType::SelfFixedMaxBlood;
            return fmt::format("回复{}{}%的生命", ofCaster ? "相当于施法者生命上限" : "",
                               Number(cure.NumSource, cure.FixedNum));
        }
        case ModiferType::Shield:
            return "获得施法者生命上限" + Number(effect.ShieldValue.NumSource, effect.ShieldValue.FixedNum) +
                   "%的护盾";
        case ModiferType::RemoveBuff: return std::string(DispelWords(effect.removeBuffType));
        case ModiferType::ForceTarget: return "只能普通攻击施法者";
        case ModiferType::BanSpeed: return "行动条停止";
        case ModiferType::BanSkill: return "无法发动技能";
        case ModiferType::Invincible: return "免疫所有伤害";
        case ModiferType::ActionValue:
            return fmt::format("行动条{}{}%", effect.actionValue < 0 ? "后退" : "前进",
                               std::abs(effect.actionValue));
        case ModiferType::Charge:
            return "获得" + Number(effect.charge.NumSource, effect.charge.FixedNum) + "点充能";
        case ModiferType::ReBirth: return "复活";
        case ModiferType::Null: break;
    }
    return {};
}

std::string Effects(const BuffInfo& buff, const Buffs& buffs) {
    std::vector<std::string> effects;
    for (const ModifierInfo& effect : buff.Modifiers) effects.push_back(Effect(effect, buff, buffs));
    std::string pace;
    // The pace is said once, in front of the whole list. One second drops its number: 每秒, but 每2秒
    // for 2.
    if (buff.BuffCalculate == BuffCalculateType::Loop) {
        pace = buff.CallFrequency == 1 ? "每秒" : fmt::format("每{}秒", buff.CallFrequency);
    }
    return fmt::format("{}{}", pace, fmt::join(effects, "、"));
}

/// The effects with their duration and layers.
std::string Body(const BuffInfo& buff, const Buffs& buffs) {
    const float seconds = buff.TimeSource.Num;
    std::vector<std::string> parts;
    if (!buff.Modifiers.empty()) parts.push_back(Effects(buff, buffs));
    // With follow-ups the seconds are the wait before them, so they are not also given as a
    // duration. A buff of 3 seconds reads 持续3秒 by itself, but 3秒后 and the next effects when
    // something follows.
    if (seconds > 0 && buff.OnEndBuffs.empty()) {
        parts.push_back(fmt::format("{}持续{}秒",
                                    buff.BuffShutDownType == BuffShutDownType::Layer ? "每层" : "", seconds));
    }
    for (const std::string& next : buff.OnEndBuffs) {
        // Gives only the effects of the follow-up, not its own duration.
        parts.push_back(fmt::format("{}秒后{}", seconds, Effects(buffs.At(next).info, buffs)));
    }
    if (buff.MaxLimit > 1) parts.push_back(fmt::format("可叠{}层", buff.MaxLimit));
    return fmt::format("{}", fmt::join(parts, "，"));
}

std::string Conditions(const BuffInfo& buff, const Buffs& buffs) {
    std::string text;
    if (const BuffValidCondiction& price = buff.ValidCondiction;
        price.ValidType == BuffValidType::CostBuffLayer) {
        text +=
            fmt::format("攒满{}层{}时将其消耗，", price.costBuffIDCount, Quoted(buffs.At(price.costBuffID)));
    }
    // A certain chance goes unsaid; one from the skill is always mentioned, because its size is
    // not known here.
    if (const PropValueSource& chance = buff.PropSource;
        chance.NumSource != NumSourceType::SetValue || chance.Num < kWholePercent) {
        text += "有" + Number(chance.NumSource, chance.Num) + "%概率";
    }
    return text;
}

// Judged by shape, not by origin: a table row with no effects, no time and a follow-up counts as
// well as one from AddRelay.
bool IsRelay(const BuffInfo& buff) {
    return buff.Modifiers.empty() && buff.TimeSource.Num == 0 && !buff.OnEndBuffs.empty();
}

// A single charge for the caster needs no target named; with a second effect beside it the usual
// wording applies.
bool IsOwnMana(const BuffInfo& buff) {
    return buff.SelectType == SelectTarget::Self && buff.Modifiers.size() == 1 &&
           buff.Modifiers.front().ModiferType == ModiferType::Charge;
}

/// For an effect on the caster itself, where naming it twice would read as two units.
std::string WithoutCaster(std::string clause) {
    constexpr std::string_view kCaster = "施法者";
    // Removes just the first mention: a shield on the caster turns from 获得施法者生命上限20%的护盾 into
    // 获得生命上限20%的护盾.
    if (const std::size_t at = clause.find(kCaster); at != std::string::npos)
        clause.erase(at, kCaster.size());
    return clause;
}

/// One sentence for a list of buffs. `skillTarget` is how to call the skill's own targets.
std::string Placements(const BuffIds& ids, std::string_view skillTarget, const Buffs& buffs) {
    std::vector<std::string> clauses;
    std::string_view previous;
    for (const std::string& id : ids) {
        const Buff& buff = buffs.At(id);
        const BuffInfo& info = buff.info;
        // A relay speaks for the whole list and replaces any clauses gathered so far, so it has to
        // be the only entry. Within it, the skill's target means the relay's own target.
        if (IsRelay(info)) return Placements(info.OnEndBuffs, TargetWords(info.SelectType), buffs);

        const std::string_view target =
            info.SelectType == SelectTarget::skillTarget ? skillTarget : TargetWords(info.SelectType);
        // Consecutive buffs on one target name it once and then say 其, except for the caster, who
        // is named again.
        const std::string_view who =
            target == previous && target != TargetWords(SelectTarget::Self) ? "其" : target;
        previous = target;

        std::string clause = Conditions(info, buffs);
        // An unnamed buff is told by its effects alone, while a named one is introduced by name
        // with its body in brackets.
        if (IsOwnMana(info)) {
            clause += Body(info, buffs);
        } else if (buff.name.empty()) {
            clause += fmt::format("使{}{}", who, Body(info, buffs));
        } else {
            clause += fmt::format("对{}施加{}（{}）", who, Quoted(buff), Body(info, buffs));
        }
        clauses.push_back(target == TargetWords(SelectTarget::Self) ? WithoutCaster(clause) : clause);
    }
    return fmt::format("{}。", fmt::join(clauses, "；"));
}

// Each text brings its own semicolon, because Strike places it inside the damage sentence, before
// the full stop.
std::string Bonus(const SkillBonusDamage& bonus, const Buffs& buffs) {
    const std::string raise = fmt::format("，伤害提高{}%", bonus.damageFixed);
    switch (bonus.type) {
        case BonusDamageType::OnCrit: return "；若暴击" + raise;
        case BonusDamageType::OnBloodLessThen:
            return fmt::format("；若目标生命低于{}%{}", bonus.HpLessThen, raise);
        case BonusDamageType::OnState: return fmt::format("；若目标{}{}", StateWords(bonus.StateType), raise);
        // The battle counts the upper side's fallen, whichever side strikes.
        case BonusDamageType::OnSubEnemyCount: return "；战场上方每有一名阵亡者" + raise;
        case BonusDamageType::OnHasBuff: return "；目标每有一层" + Quoted(buffs.At(bonus.BuffID)) + raise;
        case BonusDamageType::SubBooldFixedNum: return "；目标每损失1%生命，伤害提高1%";
        case BonusDamageType::Null: break;
    }
    return {};
}

std::string Strike(const SkillBaseInfo& skill, const Buffs& buffs) {
    const std::string hits = skill.hitCount > 1 ? fmt::format("{}段", skill.hitCount) : "";
    std::string text = fmt::format("对{}造成{}{}%{}的伤害", TargetWords(skill.SelectTarget), hits,
                                   kNumberMark, SourceWords(skill.hurtSourceType));
    if (skill.IgnoreDefFixed > 0) text += fmt::format("，无视{}%防御", skill.IgnoreDefFixed);
    if (skill.SuckBooldFixed > 0) text += fmt::format("，附带{}%吸血", skill.SuckBooldFixed);
    text += Bonus(skill.bonusDamage, buffs) + "。";

    // An empty list must be skipped, as Placements would still return a lone full stop after the
    // occasion.
    const auto add = [&](std::string_view occasion, const BuffIds& ids) {
        if (!ids.empty())
            text.append(occasion).append(Placements(ids, TargetWords(SelectTarget::skillTarget), buffs));
    };
    add(skill.hitCount > 1 ? "每段攻击后，" : "", skill.Buffs);
    add("暴击时，", skill.OnCritBuffs);
    add("击倒目标时，", skill.OnEnemyDieBuffs);
    return text;
}

std::string HealthCost(const SkillExtraCost& cost) {
    if (cost.type == SkillExtraCostType::Null) return {};
    return fmt::format("消耗{}{}%的生命，", cost.type == SkillExtraCostType::CurHpFixed ? "当前" : "上限",
                       cost.costValue);
}

}  // namespace

std::string DescribeSkill(const SkillBaseInfo& skill, const Buffs& buffs) {
    std::string text = skill.SkillType == SkillType::Passive ? "被动：" + TriggerWords(skill) + "，"
                                                             : HealthCost(skill.extraConst);
    // Both branches end with a full stop, so the cooldown can follow as a sentence of its own.
    text += skill.SkillType == SkillType::Hurt
                ? Strike(skill, buffs)
                : Placements(skill.Buffs, TargetWords(skill.SelectTarget), buffs);
    if (skill.CoolTime > 0) text += fmt::format("冷却{}秒。", skill.CoolTime);
    return text;
}

std::string DescribeBuff(const Buff& buff, const Buffs& buffs) {
    // A relay has no effects of its own to show, so its tooltip tells what it places, with no name
    // in front.
    if (IsRelay(buff.info)) return Placements(buff.info.OnEndBuffs, TargetWords(buff.info.SelectType), buffs);
    return (buff.name.empty() ? "" : buff.name + "：") + Body(buff.info, buffs) + "。";
}

}  // namespace quorix::content
