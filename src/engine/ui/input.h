#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace quorix {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    /// Any other key, and the other mouse buttons.
    Other,
};
// clang-format on

/// The pointer (the primary mouse button or the first touch) and the keys, as of this frame.
/// A press always lasts at least one frame, however quickly its release follows.
namespace Input {

/// On the canvas, which is world space.
Vec2 PointerPosition();
bool PointerWentDown();
bool PointerWentUp();
bool PointerHeld();

bool KeyWentDown(Key key);
bool KeyHeld(Key key);
/// Any key, mouse button or touch.
bool AnyKeyHeld();

}  // namespace Input

/// How the window, or a test, reports what the player does. It takes effect in the next `World::Step`.
namespace InputFeed {

void PointerMove(Vec2 point);
void PointerDown(Vec2 point);
void PointerUp(Vec2 point);
/// The mouse has left the window, or the finger has been lifted.
void PointerLeave();
/// The window has lost the focus: whatever is held is let go, without a click.
void ReleaseAll();
/// At the pointer's position; positive y scrolls towards the top.
void Wheel(Vec2 notches);
/// Also for the repeats of a held key.
void KeyDown(Key key);
void KeyUp(Key key);
/// Finished UTF-8 text.
void TypeText(std::string text);
/// What the input method is still composing; empty when it has stopped.
void Compose(std::string text);

/// Where on the canvas text is being typed; nothing while no field has the focus.
std::optional<Rect> TextInputRect();

struct Clipboard {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};
/// Until the window replaces it, a clipboard private to the program.
Clipboard& GetClipboard();

}  // namespace InputFeed

}  // namespace quorix
