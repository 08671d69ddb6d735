/*
 * Draws a graphic in its object's rectangle and answers hit tests against the same shape. Drawing
 * runs from `Draw` through the overridable `Paint` to `PaintMesh`, and falls back to a plain
 * rectangle when there is no mesh.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(HitArea);

void Graphic::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, color_, raycastTarget, hitPadding);
}

void Graphic::Draw(DrawList& list, const DrawState& state) {
    const Rect rect = Owner()->LocalRect();
    // An empty rectangle has no visible part anywhere, so it is not treated as culled and still
    // reaches `Paint`.
    const bool culled = !rect.IsEmpty() && VisiblePart(state, rect).IsEmpty();
    if (std::exchange(culled_, culled) != culled) OnCullingChanged();
    if (!culled) Paint(list, state);
}

Hit Graphic::TestHit(Vec2 local) const {
    if (!raycastTarget) return Hit::Miss;
    if (Contains(local)) return Hit::Inside;
    const Rect rect = Owner()->LocalRect();
    const Rect padded = Rect::FromCorners(rect.Min() - hitPadding, rect.Max() + hitPadding);
    // Padding counts only outside the rectangle: a point inside it that a subclass's `Contains`
    // refused stays a miss.
    return padded.Contains(local) && !rect.Contains(local) ? Hit::Near : Hit::Miss;
}

bool Graphic::Contains(Vec2 local) const {
    const Rect rect = Owner()->LocalRect();
    return !rect.IsEmpty() && rect.Contains(local);
}

void Graphic::Paint(DrawList& list, DrawState state) {
    state.tint = state.tint * color_;
    if (!PaintMesh(list, state, nullptr)) list.AddSprite(state, nullptr, Owner()->LocalRect());
}

bool Graphic::PaintMesh(DrawList& list, const DrawState& state, const Sprite* sprite) const {
    std::vector<MeshVertex> triangles;
    BuildMesh(triangles);
    if (triangles.empty()) return false;
    list.AddMesh(state, sprite, triangles);
    return true;
}

}  // namespace quorix
