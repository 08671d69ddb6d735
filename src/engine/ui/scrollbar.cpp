/*
 * Maps between places on the bar and the view's position. Presses and drags go through `ValueAt`
 * to `SetValue`, and the view calls `ShowPosition` each frame to move the handle, so the handle
 * follows the view and never the pointer directly. The view sets `view_` when it is created; the
 * helpers that measure the handle need it.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"

namespace quorix {

QUORIX_COMPONENT(Scrollbar);

namespace {

constexpr float kShortestHandle = 48;
/// Much less than other controls get, since a bar runs right beside the rows of its list.
constexpr float kTouchMargin = 10;

}  // namespace

void Scrollbar::Bind(Fields& fields) {
    Control::Bind(fields);
    QUORIX_FIELDS(fields, handle_);
}

float Scrollbar::Value() const {
    return view_ ? view_->Position() : 0;
}

void Scrollbar::SetValue(float value) {
    if (view_) view_->SetPosition(value);
}

void Scrollbar::Affect(CanvasState& state) const {
    if (view_ && view_->VisibleShare() < 1) return;
    // Being transparent is not enough: the bar must also let presses through to what lies behind.
    state.tint.a = 0;
    state.takesPointer = false;
}

Hit Scrollbar::TestHit(Vec2 local) const {
    const Rect rect = Owner()->LocalRect();
    const Rect padded = Rect::FromCorners(rect.Min() - kTouchMargin, rect.Max() + kTouchMargin);
    return padded.Contains(local) ? Hit::Inside : Hit::Miss;
}

int Scrollbar::Axis() const {
    return view_->IsHorizontal() ? 0 : 1;
}

// On a bar 480 long the handle takes at least 48 / 480 = 0.1, even if less of the content is in
// view. The inner `min` stops a very short bar from giving more than 1.
float Scrollbar::HandleShare() const {
    return std::max(view_->VisibleShare(), std::min(1.0f, kShortestHandle / Owner()->Size()[Axis()]));
}

// The value that centres the handle on the point. With a share of 0.2, a point at 0.9 gives (0.9 -
// 0.1) / 0.8 = 1. Points nearer the ends fall outside 0 to 1, which the view clamps; a share of 1
// would divide by zero, so callers rule it out.
float Scrollbar::ValueAt(Vec2 point) const {
    const Rect rect = Owner()->LocalRect();
    const Vec2 along = (Vec2(Owner()->InverseTransformPoint({point, 0})) - rect.Min()) / rect.Size();
    return (along[Axis()] - HandleShare() / 2) / (1 - HandleShare());
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!view_ || HandleShare() >= 1) return;
    // A press on the handle holds it where it was hit; one beside it brings the handle there.
    const float distance = Value() - ValueAt(event.position);
    // Multiplying by the free share turns a difference in value into a length along the bar,
    // comparable with half the handle.
    const bool onHandle = std::abs(distance) * (1 - HandleShare()) <= HandleShare() / 2;
    grabOffset_ = onHandle ? distance : 0;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (view_ && HandleShare() < 1 && IsInteractable()) SetValue(ValueAt(event.position) + grabOffset_);
}

// The anchors carry the handle's place and length: value 0.5 with a share of 0.2 spans 0.4 to 0.6.
void Scrollbar::ShowPosition() {
    if (!handle_) return;
    Vec2 from{0};
    Vec2 to{1};
    from[Axis()] = Value() * (1 - HandleShare());
    to[Axis()] = from[Axis()] + HandleShare();
    if (from != handle_->AnchorMin() || to != handle_->AnchorMax()) handle_->SetAnchors(from, to);
}

}  // namespace quorix
