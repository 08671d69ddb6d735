#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace quorix {

/// What an object inherits from its ancestors while the canvas is drawn or hit-tested.
struct CanvasState : DrawState {
    bool takesPointer = true;
    /// Subtrees with a higher order lie in front, wherever they stand in the tree.
    int order = 0;
};

/// The upright part of the canvas in which a rectangle drawn with `state` shows; may be empty.
inline Rect VisiblePart(const DrawState& state, const Rect& rect) {
    return DrawItem{.state = state, .rect = rect}.VisibleBounds();
}

/// `Near` is the margin that makes a small control large enough for a finger.
enum class Hit { Miss, Near, Inside };

/// A component that takes part in drawing the canvas or in its hit test, for as long as it is shown.
class CanvasElement : public Component {
public:
    /// Changes how the object and all below it are drawn and hit.
    virtual void Affect(CanvasState&) const {}
    /// Changes only how they are drawn.
    virtual void Decorate(DrawState&) const {}
    virtual void Draw(DrawList&, const DrawState&) {}
    /// `local` is in the object's own space.
    virtual Hit TestHit(Vec2 /*local*/) const { return Hit::Miss; }
};

/// Implemented by a component to let some presses pass through the object that carries it.
class HitFilter {
public:
    /// False lets a press at this point of the canvas reach what lies behind.
    virtual bool AcceptsHit(Vec2 point) const = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace quorix
