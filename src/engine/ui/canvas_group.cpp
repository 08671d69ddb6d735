/*
 * Changes the state that the canvas passes down from an object to everything below it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(CanvasGroup);
QUORIX_COMPONENT(Clip);
QUORIX_COMPONENT(SortOrder);

void CanvasGroup::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, alpha_, blocksRaycasts, interactable);
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    state.tint.a *= alpha_;
    state.takesPointer &= blocksRaycasts;
}

void Clip::Affect(CanvasState& state) const {
    state.clip = VisiblePart(state, Owner()->LocalRect());
}

void SortOrder::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, order);
}

}  // namespace quorix
