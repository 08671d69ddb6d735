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

/// A monster's skills lie side by side, so those that share a glyph differ in their plate. The last of them,
/// which is the grander one, keeps the element's.
std::string_view Plate(const Monster& monster, std::size_t slot) {
    int later_twins = 0;
    for (std::size_t later = slot + 1; later < monster.kit.size(); ++later) {
        if (monster.kit[later].glyph == monster.kit[slot].glyph) ++later_twins;
    }
    if (later_twins == 0) return monster.element;
    return later_twins == 1 ? "steel" : "gold";
}

}  // namespace

std::string ListIcons(const Roster& roster, const Buffs& buffs) {
    std::string list;
    for (const Monster& monster : roster) {
        for (std::size_t slot = 0; slot < monster.kit.size(); ++slot) {
            const auto& [skill, glyph] = monster.kit[slot];
            list += fmt::format("{} {} {} {} {}\n", skill.resPath, glyph, Plate(monster, slot),
                                ScopeBadge(skill), KindBadge(skill, buffs));
        }
    }
    return list;
}

}  // namespace quorix::content
