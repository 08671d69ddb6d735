#pragma once

#include <string>

#include "data/design/skill_base_info.h"

/// The Chinese terms for the battle's notions, as descriptions use them.
namespace quorix::content {

/// Empty for a code that selects nobody.
std::string_view TargetWords(AllEnum::SelectTarget target);
std::string_view AttributeWords(AllEnum::AttributeValueType attribute);
std::string_view StateWords(AllEnum::MonsterStateType state);
std::string_view DispelWords(AllEnum::RemoveBuffType type);
std::string_view SourceWords(AllEnum::HurtSourceType source);
std::string_view SourceWords(AllEnum::HurtValueSourceType source);
/// When a passive skill fires.
std::string TriggerWords(const SkillBaseInfo& skill);

}  // namespace quorix::content
