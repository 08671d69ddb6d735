#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace quorix {

class ScrollView;

/// Shows and sets the position of the `ScrollView` that names it. It draws nothing while all is in view.
class Scrollbar : public Control, public DragListener {
public:
    /// As `ScrollView::Position`; 0 without a view.
    float Value() const;
    void SetValue(float value);

    void Bind(Fields& fields) override;
    void Affect(CanvasState& state) const override;
    Hit TestHit(Vec2 local) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    friend class ScrollView;

    void ShowPosition();
    int Axis() const;
    float HandleShare() const;
    float ValueAt(Vec2 point) const;

    Handle<ScrollView> view_;
    Handle<GameObject> handle_;
    float grabOffset_ = 0;
};

/// Moves its content, which is clipped to the content's parent, by drag, inertia, wheel and scroll bar.
/// It keeps its distance from the start when the content grows. Disabling it stops the scrolling.
class ScrollView : public CanvasElement, public DragListener, public WheelListener {
public:
    GameObject* Content() const { return content_; }
    bool IsHorizontal() const { return horizontal_; }
    /// Vertically 1 at the top and 0 at the end; horizontally 0 at the left. 0 while all is in view.
    float Position() const;
    void SetPosition(float position);
    void ScrollToStart();
    void ScrollToEnd();
    /// Scrolls as little as brings this part of the content into view.
    void Reveal(const GameObject& item);
    /// How much of the content's length is in view, up to 1.
    float VisibleShare() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnHide() override;
    void OnLateUpdate() override;
    Hit TestHit(Vec2 local) const override;
    void OnPressBeforeDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// While the view is at its end, it stays there as the content grows.
    bool followEnd = false;

private:
    /// Distances run along the axis, from the start of the content towards its end.
    float Along(Vec2 vector) const { return horizontal_ ? -vector.x : vector.y; }
    float Length(const GameObject& object) const;
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    void Coast(float seconds);

    Handle<GameObject> content_;
    Handle<Scrollbar> scrollbar_;
    bool horizontal_ = false;
    bool dragging_ = false;
    /// Where the finger would have the content, were there no ends.
    float dragOffset_ = 0;
    float velocity_ = 0;
    float lastOffset_ = 0;
    float lastRange_ = 0;
};

}  // namespace quorix
