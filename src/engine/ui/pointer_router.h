#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/pointer.h"

namespace quorix {

/// Turns the pointer's moves, presses and releases into the events of `pointer.h`.
class PointerRouter {
public:
    /// A press that moves further than this becomes a drag, where something listens for one.
    static constexpr float kDragThreshold = 12;

    Vec2 Position() const { return position_; }

    void Move(Vec2 point);
    /// Gives the object that was hit.
    GameObject* Hover(Vec2 point);
    void Press();
    /// Without `completed` there is neither a click nor a drop.
    void Release(bool completed);
    void Leave();
    void Wheel(Vec2 notches);

private:
    PointerEvent MakeEvent(Vec2 delta = {}) const;
    void SetHit(GameObject* hit);
    void BeginDrag();
    void EndPress();

    Vec2 position_{0};
    Vec2 pressPosition_{0};
    Vec2 lastDragPosition_{0};
    bool dragging_ = false;
    Handle<GameObject> hit_;
    /// The object under the pointer and its ancestors, innermost first.
    std::vector<Handle<GameObject>> hovered_;
    Handle<GameObject> upTarget_;
    Handle<GameObject> clickTarget_;
    Handle<GameObject> dragTarget_;
};

}  // namespace quorix
