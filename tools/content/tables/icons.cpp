#include "tables/icons.h"

#include <fmt/core.h>

namespace quorix::content {
namespace {

constexpr std::string_view kNoBadge = "-";

std::string_view ScopeBadge(const SkillBaseInfo& skill) {
    using enum AllEnum::SelectTarget;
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
    if (skill.extraConst.type != SkillExtraCostType::Null) return "cost";
    if (skill.SkillType == SkillType::Hurt) return kNoBadge;
    const BuffInfo& main = buffs.At(skill.Buffs.front()).info;
    if (main.Modifiers.empty() || main.Modifiers.front().ModiferType != ModiferType::Attribute)
        return kNoBadge;
    return main.BuffTag == BuffTag::DeBuff ? "down" : "up";
}

}  // namespace

std::string ListIcons(const Roster& roster, const Buffs& buffs) {
    std::string list;
    for (const Monster& monster : roster) {
        for (const auto& [skill, glyph] : monster.kit) {
            list += fmt::format("{} {} {} {} {}\n", skill.resPath, glyph, monster.element, ScopeBadge(skill),
                                KindBadge(skill, buffs));
        }
    }
    return list;
}

}  // namespace quorix::content
