/*
 * Writes one line of text for each skill in the roster, in roster order. The sprite, glyph,
 * element and origin are copied from the records, while two small functions work out the badges
 * for the skill's reach and its effect. Both return a dash when there is nothing to show, so a
 * line keeps the same number of fields.
 */
#include "tables/icons.h"

#include <fmt/core.h>

namespace quorix::content {
namespace {

constexpr std::string_view kNoBadge = "-";

std::string_view ScopeBadge(const SkillBaseInfo& skill) {
    using enum AllEnum::SelectTarget;
    // A passive skill gets no scope badge even when its target is Self.
    if (skill.SkillType == AllEnum::SkillType::Passive) return kNoBadge;
    switch (skill.SelectTarget) {
        case opAll:
        case tmAll:
        case tmAllExceptSelf: return "all";
        case opFrontRow:
        case opBackRow:
        case tmFrontRow:
        case tmBackRow: return "row";
        case opSamePos:
        case opFrontCol:
        case opBackCol:
        case tmFrontCol:
        case tmBackCol: return "column";
        case opFiveRandom: return "random";
        case Self: return "self";
        default: return kNoBadge;
    }
}

std::string_view KindBadge(const SkillBaseInfo& skill, const Buffs& buffs) {
    using namespace AllEnum;
    if (skill.SkillType == SkillType::Passive) return "passive";
    // The order of these checks decides which badge wins: a healing skill with an extra cost shows
    // "cost", not "heal".
    if (skill.extraConst.type != SkillExtraCostType::Null) return "cost";
    if (skill.SkillType == SkillType::Hurt) return kNoBadge;
    // The first buff speaks for the skill and its first modifier for the buff; later ones do not
    // change the badge.
    const BuffInfo& main = buffs.At(skill.Buffs.front()).info;
    if (main.Modifiers.empty()) return kNoBadge;
    switch (main.Modifiers.front().ModiferType) {
        case ModiferType::Attribute: return main.BuffTag == BuffTag::DeBuff ? "down" : "up";
        case ModiferType::Cure: return "heal";
        case ModiferType::Shield: return "shield";
        default: return kNoBadge;
    }
}

}  // namespace

std::string ListIcons(const Roster& roster, const Buffs& buffs) {
    std::string list;
    for (const Monster& monster : roster) {
        for (const auto& [skill, glyph, origin] : monster.kit) {
            list += fmt::format("{} {} {} {} {} from {}\n", skill.resPath, glyph, monster.element,
                                ScopeBadge(skill), KindBadge(skill, buffs), origin);
        }
    }
    return list;
}

}  // namespace quorix::content
