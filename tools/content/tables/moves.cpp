/*
 * Reads the reusable mechanics of skills into a map from move id to a skill without id, name or
 * description. Which cells of a row are filled decides the type of the move, and the type decides
 * which of the other cells and options are allowed. Buffs are looked up as they are named, so the
 * buff table has to be loaded first. KitReader later copies these moves and finishes them.
 */
#include "tables/moves.h"

#include "tables/cells.h"
#include "tables/game_limits.h"

namespace quorix::content {
namespace {

using namespace AllEnum;

constexpr int kMostMana = 10;

SkillBonusDamage ReadBonus(const Row& row, BonusDamageType type, const std::string& value,
                           const Buffs& buffs) {
    SkillBonusDamage bonus{.type = type};
    // This bonus has no number, so whatever follows the equals sign is not read.
    if (type == BonusDamageType::SubBooldFixedNum) return bonus;
    if (type == BonusDamageType::OnCrit || type == BonusDamageType::OnSubEnemyCount) {
        bonus.damageFixed = row.ToFloat(value);
        return bonus;
    }
    // The remaining types put a condition before the number: OnBloodLessThen=30:50 sets HpLessThen
    // to 30 and damageFixed to 50.
    const NamedValue condition(value, ":");
    bonus.damageFixed = row.ToFloat(condition.value);
    if (type == BonusDamageType::OnBloodLessThen) bonus.HpLessThen = row.ToFloat(condition.name);
    if (type == BonusDamageType::OnState) bonus.StateType = ToEnum<MonsterStateType>(row, condition.name);
    if (type == BonusDamageType::OnHasBuff) bonus.BuffID = buffs.RequireNamed(condition.name, row).info.ID;
    return bonus;
}

void ReadStrikeOption(const Row& row, const NamedValue& option, const Buffs& buffs, SkillBaseInfo& skill) {
    if (option.name == "hits") {
        skill.hitCount = ToIntWithin(row, option.value, 1, kLargestNumber);
    } else if (option.name == "pierce") {
        skill.IgnoreDefFixed = ToIntWithin(row, option.value, 1, kWholePercent);
    } else if (option.name == "drain") {
        skill.SuckBooldFixed = ToIntWithin(row, option.value, 1, kWholePercent);
    } else if (option.name == "crit") {
        // Crit and kill buffs add up when the option is repeated, while the other options
        // overwrite the earlier value.
        skill.OnCritBuffs.push_back(buffs.Require(option.value, row).info.ID);
    } else if (option.name == "kill") {
        skill.OnEnemyDieBuffs.push_back(buffs.Require(option.value, row).info.ID);
    } else if (const auto bonus = EnumUtils::Parse<BonusDamageType>(option.name)) {
        // A record holds a single bonus, so the last one in the cell wins.
        skill.bonusDamage = ReadBonus(row, *bonus, option.value, buffs);
    } else {
        row.Fail("unknown option", option.name);
    }
}

// Cooldown and extra cost suit any active move and are tried first. What remains makes sense only
// for a move that deals damage, so an assist move is refused there.
void ReadOption(const Row& row, const NamedValue& option, const Buffs& buffs, SkillBaseInfo& skill) {
    if (skill.SkillType == SkillType::Passive) row.Fail("a passive move takes no options", option.name);
    if (option.name == "cooldown") {
        skill.CoolTime = row.ToFloat(option.value);
    } else if (const auto cost = EnumUtils::Parse<SkillExtraCostType>(option.name)) {
        skill.extraConst = {*cost, row.ToFloat(option.value)};
    } else if (skill.SkillType == SkillType::Hurt) {
        ReadStrikeOption(row, option, buffs, skill);
    } else {
        row.Fail("not an option of a move without damage", option.name);
    }
}

void ReadEvent(const Row& row, SkillBaseInfo& skill) {
    const NamedValue event(row.Text("event"), ":");
    skill.PassiveEventType = ToEnum<PassiveEventType>(row, event.name);
    // Only these two events need a number, as in OnTime:5, which sets passiveCountDown to 5. For
    // other events the part after the colon is not read.
    if (skill.PassiveEventType == PassiveEventType::OnTime) {
        skill.passiveCountDown = ToIntWithin(row, event.value, 1, kLargestNumber);
    } else if (skill.PassiveEventType == PassiveEventType::OnOpActionTime) {
        skill.passiveOnEnemyActionTime = ToIntWithin(row, event.value, 1, kLargestNumber);
    }
}

SkillBaseInfo ReadMove(const Row& row, const Buffs& buffs) {
    SkillBaseInfo skill;
    skill.SelectTarget = ToEnum<SelectTarget>(row, row.Text("target"));
    // Relies on the order of the enum: skillTarget and everything declared after it is refused
    // here.
    if (skill.SelectTarget == SelectTarget::Null || skill.SelectTarget >= SelectTarget::skillTarget) {
        row.Fail("not a target for a skill", row.Text("target"));
    }

    const std::string& damage = row.OptionalText("damage");
    if (row.OptionalText("event").empty()) {
        // An event makes the move passive. Without one, a filled damage cell makes it an attack
        // and an empty one an assist.
        skill.SkillType = damage.empty() ? SkillType::Assist : SkillType::Hurt;
        // Only active moves read a cost; a passive one keeps the record's default.
        skill.cost = ToIntWithin(row, row.Text("cost"), 0, kMostMana);
        ReadOptionalEnum(row, "damage", skill.hurtSourceType);
    } else {
        if (!damage.empty()) row.Fail("a passive move never strikes; give it a buff that hurts", damage);
        skill.SkillType = SkillType::Passive;
        ReadEvent(row, skill);
    }

    const Range number(row, "number", 1, kLargestNumber);
    // One number for each skill level, with the lowest level at index 0.
    for (int level = 0; level < kTopSkillLevel; ++level)
        skill.percent.push_back(number.At(level, kTopSkillLevel));
    for (const std::string& id : row.Words("buffs")) skill.Buffs.push_back(buffs.Require(id, row).info.ID);
    // Options come last because ReadOption depends on the skill type set above.
    for (const std::string& option : row.Words("options")) ReadOption(row, {option, "="}, buffs, skill);
    return skill;
}

}  // namespace

Moves ReadMoves(const Table& table, const Buffs& buffs) {
    // Without this check, a repeated id would silently replace the earlier move in the map.
    table.RequireUnique("id");
    Moves moves;
    for (const Row& row : table)
        moves[row.Text("id")] = {ReadMove(row, buffs), row.Text("glyph"), row.Place()};
    return moves;
}

bool AimsAtOpponents(SelectTarget target) {
    // Goes by the enumerator's name, so a new target for opponents has to start with "op". Self,
    // the team's targets and lastTimeTargets do not count.
    return EnumUtils::GetName(target).starts_with("op");
}

}  // namespace quorix::content
