/*
 * Keeps the dragged skill icon at the pointer, tells the slots when it comes and goes, and ends
 * the drag on release. Each update moves the icon before it looks for the slot beneath, and drops
 * only after that, so the drop goes by the current position. Drop still reads the drag's shared
 * state in `SkillDrag`, which is why ForgetDrag comes after it.
 */
#include "cards/details/drag_skill_icon.h"

#include <limits>

#include "cards/details/card_art_holder.h"
#include "cards/details/skill_drag.h"
#include "cards/details/skill_icons.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(DragSkillIcon);

void DragSkillIcon::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfImage, slots);
}

void DragSkillIcon::OnShow() {
    // Starting from the recorded target lets the first update tell that slot if the icon is no
    // longer over it.
    over_ = SkillDrag::dragCardParent;
}

void DragSkillIcon::OnUpdate() {
    SkillDrag::MoveToPointer(*Owner());
    TrackSlots();
    if (!Input::PointerWentUp() && !SkillDrag::mouseIsUp) return;
    Drop();
    SkillDrag::ForgetDrag();
    Owner()->SetActive(false);
}

CardArtHolder* DragSkillIcon::SlotBeneath() const {
    const Rect icon = Owner()->WorldRect();
    CardArtHolder* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& slot : slots) {
        const Rect rect = slot->Owner()->WorldRect();
        // Measured between centres. Of two overlapping slots at 30 and 20 the second wins; at
        // equal distances the earlier in the list stays.
        const float distance = Length({rect.Center() - icon.Center(), 0});
        if (!rect.Overlaps(icon) || distance >= shortest) continue;
        nearest = slot;
        shortest = distance;
    }
    return nearest;
}

void DragSkillIcon::TrackSlots() {
    CardArtHolder* beneath = SlotBeneath();
    if (over_ && over_ != beneath) over_->OnDragLeave();
    over_ = beneath;
    // In every frame, because the row's delayed clearing may have taken the target away since the last.
    if (over_) over_->OnDragOver();
}

void DragSkillIcon::Drop() {
    if (CardArtHolder* target = SkillDrag::dragCardParent) {
        if (SkillDrag::curClickSpellName == IconName(*selfImage))
            target->SettingChildIcon(selfImage->GetSprite());
        return;
    }
    // Must come before the event: the panel's handler empties every slot whose icon is not active.
    if (SkillDrag::dragCardArt_CardHolder) SkillDrag::dragCardArt_CardHolder->SetActive(true);
    DelegateMgr::Instance().updateSpellOrderCardArtHolderInfos();
}

}  // namespace quorix
