#pragma once

#include <optional>

#include "engine/render/preloader.h"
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
    /// Loads what the picture needs and queues its triangles. False when the window already shows it.
    bool Draw(const DrawList& list);
    /// Has the graphics driver paint what is queued, and shows it.
    void Present();
    /// For the time left after a frame. False once everything has been loaded.
    bool Preload() { return preloader_.Continue(viewport_.Scale()); }

    Renderer& GetRenderer() { return renderer_; }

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
    Preloader preloader_{renderer_.Textures()};
    Viewport viewport_{kCanvasRect.Size()};
    /// Above 1 on a HiDPI screen, where events still count in points.
    float pixelsPerPoint_ = 1;
    std::optional<Rect> textInputRect_;
};

}  // namespace quorix
