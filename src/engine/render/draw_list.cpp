/*
 * Records a frame as a flat list of items, each with its bounds in its own coordinates. The public
 * adders work out those bounds and hand the item to one gate, which drops whatever would not show
 * on the canvas. The vertices of all meshes share one array, and a mesh item keeps its offset and
 * count there.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_layout.h"

namespace quorix {

namespace {

// How far outlines, slants and tall letters can reach out of a text's lines, in text sizes.
constexpr float kTextOverhang = 0.5f;

// Needs at least one vertex, since the first one seeds both corners.
Rect BoundsOf(std::span<const MeshVertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::FromCorners(low, high);
}

}  // namespace

float Placement::Scale() const {
    return std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y));
}

// Maps the centre, then adds up how far each half side reaches along the canvas axes. A 4 by 2 box
// turned by 90 degrees, with axes (0, 1) and (-1, 0), reaches 1 across and 2 up, so its box is 2
// by 4.
Rect DrawItem::VisibleBounds() const {
    const Placement& placement = state.placement;
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 centre = placement.Apply(rect.Center());
    const float reachX = std::abs(placement.xAxis.x * half.x) + std::abs(placement.yAxis.x * half.y);
    const float reachY = std::abs(placement.xAxis.y * half.x) + std::abs(placement.yAxis.y * half.y);
    const Rect whole{centre.x - reachX, centre.y - reachY, 2 * reachX, 2 * reachY};
    return whole.Intersection(state.clip).Intersection(kCanvasRect);
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
}

void DrawList::AddSprite(const DrawState& state, const Sprite* sprite, const Rect& rect) {
    Add({.kind = DrawItem::Kind::Sprite, .state = state, .rect = rect, .sprite = sprite});
}

void DrawList::AddSliced(const DrawState& state, const Sprite* sprite, const Rect& rect, float borderScale) {
    // Without a sprite there is no border to slice, so a plain item does.
    const auto kind = sprite ? DrawItem::Kind::Sliced : DrawItem::Kind::Sprite;
    Add({.kind = kind, .state = state, .rect = rect, .sprite = sprite, .borderScale = borderScale});
}

void DrawList::AddMesh(const DrawState& state, const Sprite* sprite, std::span<const MeshVertex> triangles) {
    // Drops an unfinished last triangle: 7 vertices become 6.
    triangles = triangles.first(triangles.size() - triangles.size() % 3);
    if (triangles.empty()) return;
    const bool added = Add({.kind = DrawItem::Kind::Mesh,
                            .state = state,
                            .rect = BoundsOf(triangles),
                            .sprite = sprite,
                            .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
                            .vertexCount = static_cast<std::uint32_t>(triangles.size())});
    // The item took its offset from the array's size before this, and a mesh that was dropped must
    // leave no vertices behind.
    if (added) vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::AddText(const DrawState& state, const std::shared_ptr<const TextLayout>& text, Vec2 topLeft) {
    if (!text || text->glyphs.empty()) return;
    const Rect lines = Rect::FromCorners(topLeft + text->bounds.Min(), topLeft + text->bounds.Max());
    // A text of size 20 grows by 10 on each side.
    const Rect rect = Grown(lines, text->style.size * kTextOverhang);
    Add({.kind = DrawItem::Kind::Text, .state = state, .rect = rect, .text = text, .textOrigin = topLeft});
}

std::span<const MeshVertex> DrawList::Vertices(const DrawItem& mesh) const {
    return std::span(vertices_).subspan(mesh.firstVertex, mesh.vertexCount);
}

// Tells the caller whether the item was kept, which a mesh needs to know before it stores its
// vertices.
bool DrawList::Add(DrawItem&& item) {
    const Rect bounds = item.VisibleBounds();
    // Written so that a NaN anywhere also counts as invisible.
    const bool visible = item.state.tint.a > 0 && bounds.width > 0 && bounds.height > 0;
    if (visible) items_.push_back(std::move(item));
    return visible;
}

}  // namespace quorix
