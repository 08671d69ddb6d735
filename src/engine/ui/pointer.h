#pragma once

#include "engine/core/math.h"

namespace quorix {

class GameObject;

/// Positions are on the canvas.
struct PointerEvent {
    Vec2 position{0};
    /// How far the pointer has moved since the last drag event; for the wheel, its notches (y up).
    Vec2 delta{0};
    /// What lies under the pointer; may be null.
    GameObject* hit = nullptr;
    /// What is being dragged; may be null.
    GameObject* dragged = nullptr;
};

// A component implements these to hear of the pointer. An event starts at the object that was hit and
// goes to the nearest object from there upwards that has a shown listener for it.

class PointerDownListener {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownListener() = default;
};

/// Hears the end of a press on its object: wherever it is released, when a drag of another object (a list
/// around it) takes it over, and even when the object has been hidden meanwhile.
class PointerUpListener {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpListener() = default;
};

/// A press and its release on the same object; follows `OnPointerUp`.
class PointerClickListener {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickListener() = default;
};

/// Unlike the other events, enter and exit reach every ancestor of the object under the pointer.
class PointerEnterListener {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterListener() = default;
};

class PointerExitListener {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitListener() = default;
};

class DragListener {
public:
    /// A press that may become a drag of this object.
    virtual void OnPressBeforeDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

/// A drag is released over its object; comes before `OnEndDrag`.
class DropListener {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelListener() = default;
};

}  // namespace quorix
