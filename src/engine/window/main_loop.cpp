#include "engine/window/main_loop.h"

#include <algorithm>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/fonts.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"

namespace quorix {

namespace {

// For a game that names no target.
constexpr int kDefaultFrameRate = 60;

}  // namespace

MainLoop::MainLoop() {
    Fonts::Open();
    window_ = std::make_unique<Window>();
}

MainLoop::~MainLoop() = default;

void MainLoop::Run() {
    // The time that loading took is not the first frame's.
    lastFrame_ = Clock::now();
    RunFrame();
    Log::Info("{}", kFirstFrameLogLine);
    while (!Application::QuitRequested()) RunFrame();
}

void MainLoop::RunFrame() {
    WaitForNextFrame();
    window_->PollEvents();

    const Clock::time_point now = Clock::now();
    World::Step(std::chrono::duration<float>(now - lastFrame_).count());
    lastFrame_ = now;

    if (!window_->IsVisible()) return;
    Canvas::BuildDrawList(list_);
    if (window_->Draw(list_)) window_->Present();
    window_->Preload();
}

/// Frames keep to a grid so that oversleeping does not lower the rate, but a late one is not made up for.
void MainLoop::WaitForNextFrame() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    frameDue_ = std::max(frameDue_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(frameDue_);
}

}  // namespace quorix
