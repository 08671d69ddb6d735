/*
 * Follows one pointer from hit test to listener. `Move` and `Hover` refresh the position and the
 * hit object, and `Press`, `Release` and `Wheel` rely on that position or hit, so the pointer must
 * be moved to a place before it is pressed there. A press fixes its up, click and drag targets at
 * once; `Move` may then turn it into a drag, and `Release` settles and forgets them. Targets are
 * kept as handles because listeners can change the scene between events.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace quorix {

namespace {

template <class Listener>
GameObject* NearestListener(GameObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsShown() && dynamic_cast<Listener*>(component.get())) return object;
        }
    }
    return nullptr;
}

enum class Reach { Shown, AlsoHidden };

template <class Listener>
void Send(GameObject* object, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Shown) {
    if (!object) return;
    // Gathered first, because a listener may add or destroy components.
    std::vector<Handle<Component>> components;
    for (const auto& component : object->Components()) {
        // `AlsoHidden` still passes over disabled components; it only lets in those that are
        // enabled but not shown.
        if (component->IsShown() || (reach == Reach::AlsoHidden && component->IsEnabled())) {
            components.emplace_back(component.get());
        }
    }
    for (const Handle<Component>& component : components) {
        if (auto* listener = dynamic_cast<Listener*>(component.Get())) {
            Guarded([&] { (listener->*hook)(event); });
        }
    }
}

bool Holds(const std::vector<Handle<GameObject>>& objects, const GameObject* object) {
    return std::ranges::find(objects, object, &Handle<GameObject>::Get) != objects.end();
}

}  // namespace

// The drag target is known from the press on, but events name it only once the drag has begun.
PointerEvent PointerRouter::MakeEvent(Vec2 delta) const {
    return {position_, delta, hit_, dragging_ ? dragTarget_.Get() : nullptr};
}

GameObject* PointerRouter::Hover(Vec2 point) {
    position_ = point;
    SetHit(Canvas::HitTest(point));
    return hit_;
}

// Compares the old and new chains of ancestors, so an object in both hears nothing: going from an
// icon to the button around it sends an exit to the icon alone. `hit_` and `hovered_` are replaced
// before the sending, so exit events already carry the new hit.
void PointerRouter::SetHit(GameObject* hit) {
    hit_ = hit;
    std::vector<Handle<GameObject>> now;
    for (GameObject* object = hit; object; object = object->Parent()) now.emplace_back(object);
    const auto before = std::exchange(hovered_, now);
    for (GameObject* object : before) {
        if (!Holds(now, object)) Send(object, &PointerExitListener::OnPointerExit, MakeEvent());
    }
    for (GameObject* object : now) {
        if (!Holds(before, object)) Send(object, &PointerEnterListener::OnPointerEnter, MakeEvent());
    }
}

void PointerRouter::Move(Vec2 point) {
    Hover(point);
    if (!dragTarget_) return;
    // Exactly 12 units is still a press. `lastDragPosition_` stays at the press until the drag
    // begins, so the first `OnDrag` covers the whole way: 13 units if it began at 13.
    if (!dragging_ && Length({point - pressPosition_, 0}) > kDragThreshold) BeginDrag();
    if (!dragging_) return;
    const Vec2 delta = point - std::exchange(lastDragPosition_, point);
    Send(dragTarget_, &DragListener::OnDrag, MakeEvent(delta));
}

void PointerRouter::Press() {
    pressPosition_ = lastDragPosition_ = position_;
    const Handle<GameObject> downTarget = NearestListener<PointerDownListener>(hit_);
    upTarget_ = NearestListener<PointerUpListener>(hit_);
    clickTarget_ = NearestListener<PointerClickListener>(hit_);
    dragTarget_ = NearestListener<DragListener>(hit_);
    // What takes a press keeps its click from the things around it, as an icon on a button does.
    if (downTarget && clickTarget_ && !clickTarget_->IsChildOf(downTarget)) clickTarget_ = nullptr;

    Send(dragTarget_, &DragListener::OnPressBeforeDrag, MakeEvent());
    Send(downTarget, &PointerDownListener::OnPointerDown, MakeEvent());
}

// Cancels the click, and ends the press early when another object was to hear its release. If the
// drag target is also the up target, its `OnPointerUp` waits for `Release`.
void PointerRouter::BeginDrag() {
    dragging_ = true;
    clickTarget_ = nullptr;
    if (upTarget_.Get() != dragTarget_.Get()) EndPress();
    Send(dragTarget_, &DragListener::OnBeginDrag, MakeEvent());
}

void PointerRouter::EndPress() {
    Send(std::exchange(upTarget_, nullptr), &PointerUpListener::OnPointerUp, MakeEvent(), Reach::AlsoHidden);
}

void PointerRouter::Release(bool completed) {
    // Decided before `EndPress`, whose listeners could change the scene. Two nulls also compare
    // equal, which is harmless because `Send` ignores a null object.
    const bool clicked = completed && NearestListener<PointerClickListener>(hit_) == clickTarget_.Get();
    EndPress();
    if (clicked) Send(clickTarget_, &PointerClickListener::OnPointerClick, MakeEvent());
    if (dragging_) {
        if (completed) Send(NearestListener<DropListener>(hit_), &DropListener::OnDrop, MakeEvent());
        Send(dragTarget_, &DragListener::OnEndDrag, MakeEvent(), Reach::AlsoHidden);
    }
    // Cleared last, so that the drop and end events can still name the dragged object.
    clickTarget_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
}

void PointerRouter::Leave() {
    SetHit(nullptr);
}

void PointerRouter::Wheel(Vec2 notches) {
    Send(NearestListener<WheelListener>(Hover(position_)), &WheelListener::OnWheel, MakeEvent(notches));
}

}  // namespace quorix
