#pragma once

#include <chrono>
#include <memory>

#include "engine/render/draw_list.h"

namespace quorix {

class Window;

/// Steps the world on the machine's clock, at the target frame rate, and shows it in a window.
class MainLoop {
public:
    static constexpr const char* kFirstFrameLogLine = "The first frame is on the screen";

    /// Throws std::runtime_error without a display or a Chinese font.
    MainLoop();
    ~MainLoop();

    /// Until the application is asked to quit.
    void Run();
    /// Waits until the next frame is due, and runs it.
    void RunFrame();

    Window& GetWindow() { return *window_; }

private:
    using Clock = std::chrono::steady_clock;

    void WaitForNextFrame();

    std::unique_ptr<Window> window_;
    DrawList list_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point frameDue_ = lastFrame_;
};

}  // namespace quorix
