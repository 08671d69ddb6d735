/*
 * Gives up a skill's drop target shortly after the pointer slides out of the area. Entering
 * records whether a press came with it, and leaving after such a press starts a wait that clears
 * SkillDrag::dragCardParent.
 */
#include "cards/details/pointer_areas.h"

#include "cards/details/skill_drag.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace quorix {

QUORIX_COMPONENT(GetDragCardPos);
QUORIX_COMPONENT(SpellViewEnterOrExit);

void GetDragCardPos::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, spellPosIndex);
}

void GetDragCardPos::OnPointerEnter(const PointerEvent&) {
    if (!GameData::cardDetailIsCanOperate) return;
    downMouse0Is = Input::PointerWentDown();
    if (downMouse0Is) StopAllCoroutines();
}

void GetDragCardPos::OnPointerExit(const PointerEvent&) {
    if (!GameData::cardDetailIsCanOperate || !downMouse0Is) return;
    // Cancelling first keeps a single wait pending, so the latest exit gets the full 0.1 seconds
    // before the target is cleared.
    StopAllCoroutines();
    StartCoroutine(WaitNext());
}

Routine GetDragCardPos::WaitNext() {
    co_await WaitSeconds(SkillDrag::kTargetGraceSeconds);
    SkillDrag::dragCardParent = nullptr;
}

const CardPtr& GetDragCardPos::GetSlefInfo() {
    return GameData::openMonsterCardDetailInfo;
}

void SpellViewEnterOrExit::OnPointerEnter(const PointerEvent&) {
    Log::Info("Into");
}

void SpellViewEnterOrExit::OnPointerExit(const PointerEvent&) {
    Log::Info("Exit");
}

}  // namespace quorix
