/*
 * Queues what the window reports and replays it in the input phase, so that the queries in `Input`
 * keep one answer for the rest of the frame. `ApplyReports` runs the queue in order; its actions
 * update the button bits, steer the pointer router and pass typing to the focused field. Reports
 * and queries share the one `State` behind `Current`.
 */
#include "engine/ui/input.h"

#include <bitset>
#include <deque>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"

namespace quorix {

namespace {

/// The pointer's button is kept as one more key.
constexpr size_t kPointerButton = static_cast<size_t>(Key::Other) + 1;
using Buttons = std::bitset<kPointerButton + 1>;

struct Report {
    /// The button that it presses or releases, if any.
    std::optional<size_t> button;
    Action apply;
    bool isMove = false;
};

// `held` lasts from frame to frame, while `wentDown` and `wentUp` are cleared before each frame's
// reports are applied.
struct State {
    std::deque<Report> reports;
    Buttons held;
    Buttons wentDown;
    Buttons wentUp;
    PointerRouter router;
};

State& Current() {
    static State state;
    return state;
}

size_t ButtonOf(Key key) {
    return static_cast<size_t>(key);
}

void Queue(Action apply, std::optional<size_t> button = {}) {
    Current().reports.push_back({button, std::move(apply)});
}

/// False when the button already was that way.
bool SetHeld(size_t button, bool held) {
    // The result lets callers act on a real change only, so a second press report without a
    // release does not press again.
    State& state = Current();
    if (state.held[button] == held) return false;
    state.held[button] = held;
    (held ? state.wentDown : state.wentUp).set(button);
    return true;
}

/// A button changes at most once a frame; its next change, and all that follows it, waits for the next.
void ApplyReports() {
    State& state = Current();
    state.wentDown.reset();
    state.wentUp.reset();
    while (!state.reports.empty()) {
        const std::optional<size_t> button = state.reports.front().button;
        // Returning, rather than skipping ahead, keeps the order. Down, up and down of one key
        // reported together take effect over three frames, and a move queued behind the first
        // release waits along with it.
        if (button && (state.wentDown[*button] || state.wentUp[*button])) return;
        const Action apply = std::move(state.reports.front().apply);
        // The report leaves the queue before it runs, so an action may queue more input, and one
        // that fails is not tried again.
        state.reports.pop_front();
        Guarded(apply);
    }
}

void PressPointer(Vec2 point) {
    if (!SetHeld(kPointerButton, true)) return;
    // The pointer is brought to the point first to learn what lies there. A press outside the
    // focused field ends the edit before the press is delivered, so `onEndEdit` handlers run ahead
    // of whatever the press sets off.
    const GameObject* hit = Current().router.Hover(point);
    InputField* field = InputField::Focused();
    if (field && !(hit && hit->IsChildOf(field->Owner()))) field->Blur();
    Current().router.Press();
}

void ReleasePointer(Vec2 point) {
    Current().router.Move(point);
    if (SetHeld(kPointerButton, false)) Current().router.Release(true);
}

void ReleaseEverything() {
    // Passing false lets the pointer go without a click.
    if (SetHeld(kPointerButton, false)) Current().router.Release(false);
    for (size_t key = 0; key < kPointerButton; ++key) SetHeld(key, false);
}

void PressKey(Key key) {
    // The result is ignored on purpose: repeats of a held key must still reach the field, so that
    // holding Backspace goes on deleting.
    SetHeld(ButtonOf(key), true);
    if (InputField* field = InputField::Focused()) field->PressKey(key);
}

[[maybe_unused]] const bool kHooked = [] {
    World::On(FramePhase::Input).Add(ApplyReports);
    World::On(FramePhase::Shutdown).Add([] { Current() = {}; });
    return true;
}();

}  // namespace

Vec2 Input::PointerPosition() {
    return Current().router.Position();
}

bool Input::PointerWentDown() {
    return Current().wentDown[kPointerButton];
}

bool Input::PointerWentUp() {
    return Current().wentUp[kPointerButton];
}

bool Input::PointerHeld() {
    return Current().held[kPointerButton];
}

bool Input::KeyWentDown(Key key) {
    return Current().wentDown[ButtonOf(key)];
}

bool Input::KeyHeld(Key key) {
    return Current().held[ButtonOf(key)];
}

bool Input::AnyKeyHeld() {
    return Current().held.any();
}

void InputFeed::PointerMove(Vec2 point) {
    // A fast mouse reports many moves a frame, and each would cost a hit test.
    auto& reports = Current().reports;
    // Only a move at the very end of the queue is replaced. Move A, move B, down, move C leaves B,
    // down, C, so the press keeps its place among the moves.
    if (!reports.empty() && reports.back().isMove) reports.pop_back();
    reports.push_back({.apply = [point] { Current().router.Move(point); }, .isMove = true});
}

void InputFeed::PointerDown(Vec2 point) {
    Queue([point] { PressPointer(point); }, kPointerButton);
}

void InputFeed::PointerUp(Vec2 point) {
    Queue([point] { ReleasePointer(point); }, kPointerButton);
}

void InputFeed::PointerLeave() {
    Queue([] { Current().router.Leave(); });
}

void InputFeed::ReleaseAll() {
    // Filed under the pointer's button, so a pointer press from the same frame is seen for a frame
    // before it is let go.
    Queue(ReleaseEverything, kPointerButton);
}

void InputFeed::Wheel(Vec2 notches) {
    Queue([notches] { Current().router.Wheel(notches); });
}

void InputFeed::KeyDown(Key key) {
    Queue([key] { PressKey(key); }, ButtonOf(key));
}

void InputFeed::KeyUp(Key key) {
    Queue([key] { SetHeld(ButtonOf(key), false); }, ButtonOf(key));
}

void InputFeed::TypeText(std::string text) {
    // The field is looked up when the report is applied, so text that follows a click goes to the
    // field which that click focused.
    Queue([text = std::move(text)] {
        if (InputField* field = InputField::Focused()) field->Type(text);
    });
}

void InputFeed::Compose(std::string text) {
    Queue([text = std::move(text)] {
        if (InputField* field = InputField::Focused()) field->Compose(text);
    });
}

std::optional<Rect> InputFeed::TextInputRect() {
    const InputField* field = InputField::Focused();
    return field ? std::optional(field->Owner()->WorldRect()) : std::nullopt;
}

InputFeed::Clipboard& InputFeed::GetClipboard() {
    static std::string content;
    static Clipboard clipboard{[] { return content; }, [](const std::string& text) { content = text; }};
    return clipboard;
}

}  // namespace quorix
