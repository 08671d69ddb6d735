/*
 * Scrolls by one number, the offset: the distance from the content's start to the start of the
 * viewport, which is the content's parent. Drags, the wheel and the public calls change it as they
 * come, while `OnLateUpdate` runs the rest each frame: it arranges pending layouts, measures the
 * finger's speed or coasts, reacts to a changed length and then updates the bar. `JumpTo` clamps
 * and stops the motion; `SetOffset` does neither, which lets drags and coasting pass an end.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"

namespace quorix {

QUORIX_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 110;
/// How much of a drag beyond an end the content follows.
constexpr float kOverdragShare = 0.35f;
/// The share of the speed that is left after coasting for a second.
constexpr float kSpeedKept = 0.08f;
constexpr float kRestingSpeed = 8;
/// How quickly, per second, the measured speed follows the finger and the content springs back.
constexpr float kSpeedResponse = 20;
constexpr float kSpringRate = 14;
/// Closer than this to an end is at that end.
constexpr float kEndTolerance = 0.5f;

}  // namespace

void ScrollView::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, content_, scrollbar_, horizontal_, followEnd);
}

void ScrollView::OnCreate() {
    if (scrollbar_) scrollbar_->view_ = this;
    GameObject* viewport = content_->Parent();
    if (!viewport->GetComponent<Clip>()) viewport->AddComponent<Clip>();

    // Hung from its start, the content grows away from it and its anchored position is the offset.
    const int axis = horizontal_ ? 0 : 1;
    // Read before the anchors change and put back afterwards, so the content keeps its size under
    // the new ones.
    const Vec2 size = content_->Size();
    Vec2 anchorMin = content_->AnchorMin();
    Vec2 anchorMax = content_->AnchorMax();
    Vec2 pivot = content_->Pivot();
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = horizontal_ ? 0 : 1;
    content_->SetAnchors(anchorMin, anchorMax);
    content_->SetPivot(pivot);
    content_->SetSize(size);
    SetOffset(0);
}

// Drops the speed and brings content pulled beyond an end back at once, as no spring runs while
// hidden.
void ScrollView::OnHide() {
    dragging_ = false;
    JumpTo(Offset());
}

Hit ScrollView::TestHit(Vec2 local) const {
    return Owner()->LocalRect().Contains(local) ? Hit::Inside : Hit::Miss;
}

float ScrollView::Length(const GameObject& object) const {
    return horizontal_ ? object.Size().x : object.Size().y;
}

// The largest offset: content of 1000 in a viewport of 400 gives 600, and content that fits gives
// 0.
float ScrollView::Range() const {
    return content_ ? std::max(0.0f, Length(*content_) - Length(*content_->Parent())) : 0;
}

float ScrollView::VisibleShare() const {
    return Range() > kEndTolerance ? 1 - Range() / Length(*content_) : 1;
}

float ScrollView::Offset() const {
    return content_ ? Along(content_->AnchoredPosition()) : 0;
}

void ScrollView::SetOffset(float offset) {
    if (!content_) return;
    const Vec2 position = content_->AnchoredPosition();
    content_->SetAnchoredPosition(horizontal_ ? Vec2{-offset, position.y} : Vec2{position.x, offset});
}

// Also renews the remembered offset and range, so the next `OnLateUpdate` does not take the jump
// for a change in length.
void ScrollView::JumpTo(float offset) {
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.0f, Range()));
    lastOffset_ = Offset();
    lastRange_ = Range();
}

// At offset 150 of 600 a horizontal view gives 0.25 and a vertical one 0.75.
float ScrollView::Position() const {
    if (Range() <= kEndTolerance) return 0;
    const float travelled = Offset() >= Range() - kEndTolerance ? 1 : Clamp01(Offset() / Range());
    return horizontal_ ? travelled : 1 - travelled;
}

void ScrollView::SetPosition(float position) {
    // Rows added this frame must count in `Range` before the position is turned into an offset.
    LayoutGroup::ArrangePending();
    JumpTo((horizontal_ ? position : 1 - position) * Range());
}

void ScrollView::ScrollToStart() {
    SetPosition(horizontal_ ? 0 : 1);
}

void ScrollView::ScrollToEnd() {
    SetPosition(horizontal_ ? 1 : 0);
}

void ScrollView::Reveal(const GameObject& item) {
    LayoutGroup::ArrangePending();
    const auto corners = item.WorldCorners();
    const float start = -Along(content_->InverseTransformPoint(corners[1]));
    const float end = -Along(content_->InverseTransformPoint(corners[3]));
    // With a viewport of 400 at offset 100, an item from 600 to 700 needs 300. The outer `min`
    // lets the start win when the item is longer than the viewport.
    JumpTo(std::min(start, std::max(Offset(), end - Length(*content_->Parent()))));
}

void ScrollView::OnPressBeforeDrag(const PointerEvent&) {
    velocity_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    dragOffset_ = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const GameObject& viewport = *content_->Parent();
    // Both points go through the viewport's transform, so the content keeps up with the finger
    // even if the view is scaled.
    dragOffset_ += Along(viewport.InverseTransformPoint({event.position, 0}) -
                         viewport.InverseTransformPoint({event.position - event.delta, 0}));
    // `dragOffset_` keeps the full distance and only the shown offset is damped: 700 with a range
    // of 600 shows 635. Dragging back therefore retraces the same way.
    SetOffset(Lerp(std::clamp(dragOffset_, 0.0f, Range()), dragOffset_, kOverdragShare));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const float notches = horizontal_ ? event.delta.x - event.delta.y : -event.delta.y;
    JumpTo(Offset() + notches * kWheelStep);
}

void ScrollView::OnLateUpdate() {
    // Otherwise the bar and the ends would be a frame behind the rows.
    LayoutGroup::ArrangePending();
    const float seconds = Time::RealDelta();
    // Asks about the last frame, because in this one the content may already have grown past the
    // offset.
    const bool wasAtEnd = lastOffset_ >= lastRange_ - kEndTolerance;
    if (dragging_) {
        const float speed = seconds > 0 ? (Offset() - lastOffset_) / seconds : velocity_;
        // Blending lets the speed die down while the finger rests, so a release after a pause does
        // not fling the content. A frame without time keeps the old speed.
        velocity_ = Lerp(velocity_, speed, Clamp01(seconds * kSpeedResponse));
    } else if (Range() != lastRange_ && followEnd && wasAtEnd) {
        JumpTo(Range());
    } else if (Range() < lastRange_) {
        JumpTo(Offset());
    } else {
        Coast(seconds);
    }
    lastOffset_ = Offset();
    lastRange_ = Range();
    if (scrollbar_) scrollbar_->ShowPosition();
}

// Springs back from beyond an end, or else coasts. Both decay by elapsed time, not by frame: 100
// beyond is about 25 after 0.1 seconds, and a speed of 1000 is 80 after a second. Coasting may
// overshoot; the next call then drops the speed and springs back.
void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const float inRange = std::clamp(offset, 0.0f, Range());
    if (offset != inRange) {
        velocity_ = 0;
        const float beyond = (offset - inRange) * std::exp(-kSpringRate * seconds);
        SetOffset(std::abs(beyond) < kEndTolerance ? inRange : inRange + beyond);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        velocity_ *= std::pow(kSpeedKept, seconds);
        SetOffset(offset + velocity_ * seconds);
    }
}

}  // namespace quorix
