#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace quorix {

/// The game's window: resizable, with the canvas letterboxed in it at the screen's real resolution.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window();

    /// Passes on what the player has done to `InputFeed`; closing the window asks the application to quit.
    void PollEvents();

    bool IsVisible() const;
    /// Does nothing when the window already shows that picture.
    void Present(const DrawList& list);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void FollowSize();
    void FollowTextInput();
    Vec2 ToCanvas(int x, int y) const;

    VideoSystem video_;
    OwnedWindow window_;
    OwnedRenderer target_;
    Renderer renderer_;
    Viewport viewport_{kCanvasRect.Size()};
    /// Above 1 on a HiDPI screen, where events still count in points.
    float pixelsPerPoint_ = 1;
    std::optional<Rect> textInputRect_;
};

}  // namespace quorix
