/*
 * Translates SDL's key, text and composition events into calls on `InputFeed`. Key codes go
 * through `ToKey`, which maps runs of neighbouring codes by their offset and the others one by
 * one, while text is passed on as SDL delivers it.
 */
#include "engine/window/keyboard.h"

#include <SDL.h>

#include "engine/ui/input.h"

namespace quorix {

namespace {

// Relies on the enumerators after `first` standing in the same order as SDL's codes: `SDLK_c` lies
// 2 past `SDLK_a`, so it becomes the second key after `Key::A`.
Key Following(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Following(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Following(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Following(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Both sides become one key, so `InputFeed` cannot tell them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return Key::Other;
    }
}

}  // namespace

void FeedKeyboardEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: InputFeed::KeyDown(ToKey(event.key.keysym.sym)); break;
        case SDL_KEYUP: InputFeed::KeyUp(ToKey(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: InputFeed::TypeText(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::Compose(event.edit.text); break;
        // Unlike the plain event, which holds its text in itself, this one carries an allocated
        // string that the receiver must free, here once `Compose` has returned.
        case SDL_TEXTEDITING_EXT:
            InputFeed::Compose(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}

}  // namespace quorix
