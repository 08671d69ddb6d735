/*
 * Flattens the active object tree into a list of elements from back to front, each with the
 * placement, clip, tint and order that it inherits. Drawing walks this list forwards and the hit
 * test walks it backwards, so the element drawn last is asked first. `Enter` is the one step from
 * a parent's state to a child's; `VisibleRect` repeats it along the ancestors of a single object
 * instead of collecting the tree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/control.h"

namespace quorix {

namespace {

enum class Purpose { Drawing, HitTest };

struct PlacedElement {
    CanvasElement* element;
    CanvasState state;
};

// The axes say where one local unit along x and y ends up on the canvas. Scale 2 with a quarter
// turn counter-clockwise takes x to (0, 2), so the new x axis is twice the parent's y axis.
Placement PlaceIn(const Placement& parent, const GameObject& object) {
    const Vec3 scale = object.LocalScale();
    Vec3 xAxis{scale.x, 0, 0};
    Vec3 yAxis{0, scale.y, 0};
    if (object.LocalRotation() != kNoRotation) {
        xAxis = object.LocalRotation() * xAxis;
        yAxis = object.LocalRotation() * yAxis;
    }
    return {parent.xAxis * xAxis.x + parent.yAxis * xAxis.y, parent.xAxis * yAxis.x + parent.yAxis * yAxis.y,
            parent.Apply(object.LocalPosition())};
}

/// Takes `state` from the parent's to the object's, and appends the object's shown elements.
void Enter(const GameObject& object, Purpose purpose, CanvasState& state,
           std::vector<PlacedElement>& placed) {
    state.placement = PlaceIn(state.placement, object);
    const size_t first = placed.size();
    for (const auto& component : object.Components()) {
        auto* element = component->IsShown() ? dynamic_cast<CanvasElement*>(component.get()) : nullptr;
        if (!element) continue;
        element->Affect(state);
        // Left out of the hit test, so a control that sinks while pressed keeps its hit area in
        // place.
        if (purpose == Purpose::Drawing) element->Decorate(state);
        placed.push_back({element, {}});
    }
    // Filled in last, because a later component can still change the state that earlier elements
    // of the same object share.
    for (size_t i = first; i < placed.size(); ++i) placed[i].state = state;
}

void CollectChildren(const GameObject& parent, Purpose purpose, const CanvasState& inherited,
                     std::vector<PlacedElement>& placed) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const GameObject& child = *parent.Child(i);
        if (!child.IsActive()) continue;
        // A fresh copy for each child keeps one sibling's changes from reaching the next.
        CanvasState state = inherited;
        Enter(child, purpose, state, placed);
        // Groups only multiply alpha and only switch `takesPointer` off, so nothing below could
        // undo either and the subtree can be skipped.
        const bool matters = purpose == Purpose::Drawing ? state.tint.a > 0 : state.takesPointer;
        if (matters) CollectChildren(child, purpose, state, placed);
    }
}

void CollectBackToFront(Purpose purpose, std::vector<PlacedElement>& placed) {
    placed.clear();
    CollectChildren(World::Root(), purpose, {}, placed);
    const auto order = [](const PlacedElement& entry) { return entry.state.order; };
    // The sort has to be stable, since equal orders must keep their tree order: orders 0, 1, 0
    // become first, third, second.
    if (!std::ranges::is_sorted(placed, {}, order)) std::ranges::stable_sort(placed, {}, order);
}

/// Nothing for an object that is scaled to a line or a point.
std::optional<Vec2> ToLocal(const Placement& placement, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(placement.xAxis, placement.yAxis);
    if (area == 0) return std::nullopt;
    const Vec2 offset = point - placement.origin;
    // Solves offset = x * xAxis + y * yAxis. With axes (2, 0) and (0, 2), origin (10, 10) and
    // point (14, 12), the offset is (4, 2), the area 4 and the result (8, 4) / 4 = (2, 1).
    return Vec2{cross(offset, placement.yAxis), cross(placement.xAxis, offset)} / area;
}

bool FiltersAccept(const GameObject& object, Vec2 point) {
    return std::ranges::all_of(object.Components(), [point](const auto& component) {
        const auto* filter = dynamic_cast<const HitFilter*>(component.get());
        return !filter || !component->IsShown() || filter->AcceptsHit(point);
    });
}

Hit Test(const PlacedElement& entry, Vec2 point) {
    if (!entry.state.takesPointer || entry.state.clip.IsEmpty() || !entry.state.clip.Contains(point)) {
        return Hit::Miss;
    }
    const std::optional<Vec2> local = ToLocal(entry.state.placement, point);
    const Hit hit = local ? entry.element->TestHit(*local) : Hit::Miss;
    // Filters are asked only after a hit, and get the canvas point, not the local one.
    return hit != Hit::Miss && FiltersAccept(*entry.element->Owner(), point) ? hit : Hit::Miss;
}

/// A margin never takes a press from a neighbouring control, but does from one that it lies on.
bool MarginWins(const GameObject& margin, const GameObject& behind) {
    const auto* rival = behind.GetComponentInParent<Control>();
    return !rival || rival->Owner()->WorldRect().Contains(margin.WorldRect().Center());
}

CanvasState StateOf(const GameObject& object) {
    CanvasState state = object.Parent() ? StateOf(*object.Parent()) : CanvasState{};
    std::vector<PlacedElement> unused;
    // The hit-test purpose leaves out `Decorate`, so the sinking of a pressed control does not
    // shift the visible rectangle.
    Enter(object, Purpose::HitTest, state, unused);
    return state;
}

}  // namespace

void Canvas::BuildDrawList(DrawList& list) {
    // Kept between frames to reuse its memory. An element's `Draw` must not build a draw list
    // itself, as that would clear the list being walked.
    static std::vector<PlacedElement> placed;
    CollectBackToFront(Purpose::Drawing, placed);
    list.Clear();
    for (const PlacedElement& entry : placed) entry.element->Draw(list, entry.state);
}

GameObject* Canvas::HitTest(Vec2 point) {
    std::vector<PlacedElement> placed;
    CollectBackToFront(Purpose::HitTest, placed);
    GameObject* near = nullptr;
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        const Hit hit = Test(*entry, point);
        GameObject* object = entry->element->Owner();
        // A margin hit does not end the search: the first solid hit behind it decides, and the
        // margin wins only over empty space or a control it lies on.
        if (hit == Hit::Inside) return near && MarginWins(*near, *object) ? near : object;
        if (hit == Hit::Near && !near) near = object;
    }
    return near;
}

Rect Canvas::VisibleRect(const GameObject& object) {
    if (!object.IsActive()) return {};
    const CanvasState state = StateOf(object);
    return state.tint.a > 0 ? VisiblePart(state, object.LocalRect()) : Rect{};
}

}  // namespace quorix
