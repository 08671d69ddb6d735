/*
 * Handles the presses on a skill button. A press clears the previous drag and asks for the skill's
 * details; holding on starts a drag through SkillDrag, and the release sets mouseIsUp.
 */
#include "cards/details/spell_btn_click_event.h"

#include "cards/details/skill_drag.h"
#include "cards/details/skill_icons.h"
#include "data/rules/game_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/delegate_mgr.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(SpellBtnClickEvent);

void SpellBtnClickEvent::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, spellIcon);
}

void SpellBtnClickEvent::OnPress() {
    SkillDrag::ForgetDrag();
    SkillDrag::mouseIsUp = false;
    MyTool::PlayClick();
    RefreshSpellDetailsInfo();
    DelegateMgr::Instance().hideSpellFlameState();
    DelegateMgr::Instance().updateSpellViewSelfSpellFlameKuangState(Owner());
}

void SpellBtnClickEvent::OnLongPress() {
    const SkillBaseInfo* skill = GetSkillBaseInfo();
    // The null test has to stand beside IsPassive, which returns false for null; without it an
    // icon that names no skill could be dragged.
    if (!GameData::cardDetailIsCanOperate || !skill || IsPassive(skill)) return;
    SkillDrag::BeginDrag(IconName(*spellIcon));
}

void SpellBtnClickEvent::OnPointerUp(const PointerEvent& event) {
    Holdable::OnPointerUp(event);
    SkillDrag::mouseIsUp = true;
}

void SpellBtnClickEvent::RefreshSpellDetailsInfo() const {
    RequestSkillDetails(*spellIcon);
}

const SkillBaseInfo* SpellBtnClickEvent::GetSkillBaseInfo() const {
    return SkillOfIcon(*spellIcon);
}

}  // namespace quorix
