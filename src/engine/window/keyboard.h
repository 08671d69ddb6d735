#pragma once

union SDL_Event;

namespace quorix {

/// Passes a key, typed text or an input method's composition on to `InputFeed`. Ignores other events.
void FeedKeyboardEvent(const SDL_Event& event);

}  // namespace quorix
