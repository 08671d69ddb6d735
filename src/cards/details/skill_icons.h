/// What the parts of the details screen know about skills. A skill's icon is named after its identifier,
/// and that name is how an image says which skill it holds.
#pragma once

#include <string>
#include <string_view>

#include "data/design/skill_base_info.h"
#include "data/player/user_monster_info.h"

namespace quorix {

class Image;

// The texts in a card's `ALT` and `ALT_STATE`.
inline constexpr const char* kEmptySlot = "X";
inline constexpr const char* kSlotOpen = "1";
inline constexpr const char* kSlotLocked = "0";
inline constexpr int kAlwaysOpenSlots = 3;

/// Empty without a sprite.
std::string IconName(const Image& icon);
/// Null when the name is no number or there is no such skill.
const SkillBaseInfo* SkillOfIcon(const Image& icon);
bool IsPassive(const SkillBaseInfo* skill);
bool HasSkill(const UserMonsterInfo& card, std::string_view skillId);
/// 1 without a card, and for a skill that the card lacks.
int SkillLevelOf(const UserMonsterInfo* card, const std::string& skillId);
/// Has the details box describe the icon's skill, at its level on the card that is open.
void RequestSkillDetails(const Image& icon);

}  // namespace quorix
