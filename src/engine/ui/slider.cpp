/*
 * Turns a press or drag into a value between two bounds and shows it as a fill amount and a handle
 * position. Pointer input goes through `MoveTo` to `SetValue`, which lets `SetValueWithoutNotify`
 * round, clamp and redraw, and then raises the events if the value has changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace quorix {

QUORIX_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
    Control::Bind(fields);
    QUORIX_FIELDS(fields, value_, minValue_, maxValue_, wholeNumbers_, fillImage_, handle_, onChange);
}

void Slider::SetValueWithoutNotify(float value) {
    if (wholeNumbers_) value = std::round(value);
    // Clamping comes after rounding, so the bounds have the last word: in a range of 0 to 2.5,
    // whole numbers turn 2.6 into 3 and then into 2.5.
    value_ = std::max(minValue_, std::min(value, maxValue_));
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    const float after = value_;
    if (after == before) return;
    onChange();
    // Passes the copy, so listeners get this call's value even if an `onChange` handler has set
    // another.
    onValueChanged(after);
}

void Slider::OnShow() {
    Control::OnShow();
    SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 point) {
    const GameObject* track = handle_ ? handle_->Parent() : Owner();
    const Rect rect = track->LocalRect();
    if (!IsInteractable() || rect.width <= 0) return;
    const float x = track->InverseTransformPoint({point, 0}).x;
    // On a track that starts at -100 and is 200 wide, x = 50 gives 0.75, which is 7.5 in a range
    // of 0 to 10.
    SetValue(Lerp(minValue_, maxValue_, (x - rect.x) / rect.width));
}

void Slider::ShowValue() {
    const float share = maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
    if (fillImage_) fillImage_->SetFillAmount(share);
    if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

}  // namespace quorix
