#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/control.h"

namespace quorix {

class Image;

/// A value between two bounds, set by pressing or dragging along its object from left to right.
class Slider : public Control, public DragListener {
public:
    float Value() const { return value_; }
    /// Clamped to the range; raises the events when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<void(float)> onValueChanged;
    /// For layouts; raised just before `onValueChanged`.
    BoundEvent onChange;

private:
    void MoveTo(Vec2 point);
    void ShowValue();

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Handle<Image> fillImage_;
    /// Travels the width of its parent.
    Handle<GameObject> handle_;
};

}  // namespace quorix
