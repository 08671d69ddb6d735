/*
 * Keeps the pressed and enabled state that interactive widgets share. Pointer events set `held_`
 * and `hovered_`, and `Decorate` turns them into the sunken or tinted look at drawing time, so no
 * position or colour has to be restored afterwards.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace quorix {

void Control::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, interactable_, sink, disabledSprite, disabledTint);
}

bool Control::IsInteractable() const {
    for (const GameObject* object = Owner(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        // A disabled group has no say, and one enabled group that is off outweighs everything
        // below it.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable_;
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Switching off drops a press in progress; switching on never starts one.
    held_ &= interactable;
    ShowDisabledSprite();
}

void Control::ShowDisabledSprite() {
    Image* image = disabledSprite ? Owner()->GetComponent<Image>() : nullptr;
    if (image) image->SetOverrideSprite(interactable_ ? nullptr : disabledSprite);
}

void Control::OnShow() {
    ShowDisabledSprite();
}

void Control::OnHide() {
    // Otherwise the control could still count as held when it is shown again.
    held_ = false;
}

void Control::Decorate(DrawState& state) const {
    if (IsPressed()) state.placement.origin.y -= sink;
    // The tint stands in only where no disabled sprite is set.
    if (!interactable_ && !disabledSprite) state.tint = state.tint * disabledTint;
}

Hit Control::TestHit(Vec2 local) const {
    const Rect rect = Owner()->LocalRect();
    if (rect.IsEmpty()) return Hit::Miss;
    // Within the rectangle a graphic on the same object decides, since it may have a shape.
    const auto* graphic = Owner()->GetComponent<Graphic>();
    if (graphic && !graphic->IsShown()) graphic = nullptr;
    // `Miss` leaves the answer to the graphic, which is tested as an element of its own.
    if (rect.Contains(local)) return graphic && graphic->raycastTarget ? Hit::Miss : Hit::Inside;

    // Grows each side only up to the minimum: with a minimum of 60, a 20 by 200 control reacts
    // within 60 by 200 around the same centre.
    const Vec2 half = Vec2{std::max(rect.width, kMinTouchSize), std::max(rect.height, kMinTouchSize)} / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half).Contains(local) ? Hit::Near
                                                                                         : Hit::Miss;
}

void Control::OnPointerDown(const PointerEvent&) {
    held_ = IsInteractable();
    hovered_ = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    held_ = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
}

}  // namespace quorix
