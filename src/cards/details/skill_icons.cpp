/*
 * Turns an icon's sprite name into a skill and answers questions about that skill for a card. The
 * name is parsed as a number and looked up in the design data, and RequestSkillDetails passes
 * number and level on through DelegateMgr.
 */
#include "cards/details/skill_icons.h"

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

std::string IconName(const Image& icon) {
    return icon.GetSprite() ? icon.GetSprite()->name : std::string();
}

const SkillBaseInfo* SkillOfIcon(const Image& icon) {
    const std::optional<int> id = TryParseInt(IconName(icon));
    return id ? StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(*id) : nullptr;
}

bool IsPassive(const SkillBaseInfo* skill) {
    // A null skill counts as not passive, so callers that need a real skill test for null
    // themselves.
    return skill && skill->SkillType == AllEnum::SkillType::Passive;
}

bool HasSkill(const UserMonsterInfo& card, std::string_view skillId) {
    const std::optional<int> id = TryParseInt(skillId);
    for (int position = 0; position < UserMonsterInfo::kSkillCount; ++position) {
        // A text that is no number leaves id empty, which equals no skill number, so the answer is
        // false.
        if (id == card.SkillId(position)) return true;
    }
    return false;
}

int SkillLevelOf(const UserMonsterInfo* card, const std::string& skillId) {
    return card ? GameData::GetMonsterSpellLevel(*card, skillId) : ConstData::skillLevelDefault;
}

void RequestSkillDetails(const Image& icon) {
    const std::string name = IconName(icon);
    const std::optional<int> id = TryParseInt(name);
    if (!id) return;
    const int level = SkillLevelOf(GameData::openMonsterCardDetailInfo.get(), name);
    DelegateMgr::Instance().updateSpellDetailsInfo(*id, level);
}

}  // namespace quorix
