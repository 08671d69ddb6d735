#pragma once

#include <string>

#include "data/design/skill_base_info.h"
#include "tables/buffs.h"

/// The players' texts, derived from the records so that the two cannot drift apart.
namespace quorix::content {

/// The game replaces this with the number of the skill's level.
inline constexpr std::string_view kNumberMark = "--";

std::string DescribeSkill(const SkillBaseInfo& skill, const Buffs& buffs);

/// The tooltip of a buff's icon.
std::string DescribeBuff(const Buff& buff, const Buffs& buffs);

}  // namespace quorix::content
