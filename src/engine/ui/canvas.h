#pragma once

#include "engine/core/math.h"

namespace quorix {

class DrawList;
class GameObject;

/// The shown objects of the world as a picture: parents behind their children, later siblings in front.
namespace Canvas {

/// Replaces the content of `list` by the current frame.
void BuildDrawList(DrawList& list);

/// The object that a press at this point of the canvas lands on, or null.
GameObject* HitTest(Vec2 point);

/// The upright part of the canvas that the object covers once clipped; empty when it is hidden or faded out.
Rect VisibleRect(const GameObject& object);

}  // namespace Canvas

}  // namespace quorix
