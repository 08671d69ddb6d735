/*
 * Builds every gesture from input events followed by frames, so that the world sees a press, each
 * move and a release as separate steps. Gestures on a target first ask PointOn, which throws
 * before any input is fed if the target cannot be reached. Positions stay fixed once chosen: an
 * object that moves during a gesture is not followed.
 */
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_driver.h"

namespace quorix {

namespace {

constexpr int kDragFrames = 10;
/// Long enough for a list to notice that the finger has stopped.
constexpr float kRestSeconds = 0.3f;

}  // namespace

void UiDriver::PointerDown(Vec2 point) {
    InputFeed::PointerDown(point);
    Step();
}

void UiDriver::PointerMove(Vec2 point, int frames) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // Ten frames from 0 to 100 visit 10, 20 and so on, and the last lands on the point itself.
        InputFeed::PointerMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void UiDriver::PointerUp() {
    InputFeed::PointerUp(Input::PointerPosition());
    Step();
}

void UiDriver::PressAt(Vec2 point) {
    PointerDown(point);
    PointerUp();
}

void UiDriver::Hold(const Target& target, float seconds) {
    PointerDown(PointOn(target));
    // With 0 seconds this adds no frame, so a plain press is one frame down and one up.
    Run(seconds);
    PointerUp();
}

void UiDriver::Drag(const Target& target, Vec2 by, float holdSeconds) {
    const Vec2 from = PointOn(target);
    PointerDown(from);
    Run(holdSeconds);
    PointerMove(from + by, kDragFrames);
    Run(kRestSeconds);
    PointerUp();
}

void UiDriver::DragTo(const Target& target, const Target& goal, float holdSeconds) {
    const GameObject* object = goal.object ? goal.object : Find(goal.path);
    // Drag asks PointOn again, but no frame runs in between, so it starts from the same point and
    // ends on the middle of the goal. The goal itself may be covered.
    Drag(target, object->WorldRect().Center() - PointOn(target), holdSeconds);
}

void UiDriver::Scroll(const Target& target, float notches) {
    InputFeed::PointerMove(PointOn(target));
    // The wheel's y axis points up, so notches down the list are negative here.
    InputFeed::Wheel({0, -notches});
    Step();
}

void UiDriver::ScrollTo(const Target& target) {
    const Handle<GameObject> object = target.object ? target.object : Find(target.path);
    const auto* view = object->GetComponentInParent<ScrollView>();
    if (!view) Fail(object->Path() + " is in no list");
    const auto distance = [&] { return view->Owner()->WorldRect().Center() - object->WorldRect().Center(); };
    // Notch by notch, for as long as that brings it nearer to the middle.
    for (float before = kUnbounded; Length({distance(), 0}) < before;) {
        // Enough once the target's middle can be seen; it need not reach the middle of the list.
        if (Canvas::VisibleRect(*object).Contains(object->WorldRect().Center())) return;
        before = Length({distance(), 0});
        const bool onwards = view->IsHorizontal() ? distance().x < 0 : distance().y > 0;
        Scroll(view, onwards ? 1 : -1);
    }
    Fail(object->Path() + " cannot be scrolled into view");
}

void UiDriver::Type(const Target& field, const std::string& text) {
    Press(field);
    if (!InputFeed::TextInputRect()) Fail("No field has taken the focus");
    // Selects the old text so that the Backspace removes all of it before the new text is typed.
    PressKey(Key::Control, Key::A);
    PressKey(Key::Backspace);
    InputFeed::TypeText(text);
    Step();
}

void UiDriver::PressKey(Key key) {
    InputFeed::KeyDown(key);
    Step();
    InputFeed::KeyUp(key);
    Step();
}

void UiDriver::PressKey(Key modifier, Key key) {
    InputFeed::KeyDown(modifier);
    // The modifier stays down through both frames of the key.
    PressKey(key);
    InputFeed::KeyUp(modifier);
    Step();
}

}  // namespace quorix
