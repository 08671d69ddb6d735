/*
 * Holds the steps that start, clear and follow the one shared skill drag.
 */
#include "cards/details/skill_drag.h"

#include "engine/ui/input.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

void SkillDrag::BeginDrag(const std::string& skillId) {
    curClickSpellName = skillId;
    mouseIsUp = false;
    // Announced last, so that listeners already find the skill's name and mouseIsUp set.
    DelegateMgr::Instance().cardDetailsPanel_ClickShowSpellIconDrag(true, skillId);
}

void SkillDrag::ForgetDrag() {
    curClickSpellName.clear();
    dragCardParent = nullptr;
    dragCardArt_CardHolder = nullptr;
}

void SkillDrag::MoveToPointer(GameObject& floatingIcon) {
    floatingIcon.SetPosition({Input::PointerPosition(), 0});
}

}  // namespace quorix
