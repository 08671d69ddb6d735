/*
 * Wraps each step of the game in a timed frame: the queued action runs first, then the step, and
 * at the layout phase the picture is drawn and its cost handed to the listeners.
 */
#include "windowed_game.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quorix {

WindowedGame::WindowedGame(Window& window) : window_(window) {
    FinishPreloading(window);
    beforeStep.Add(this, &WindowedGame::BeginFrame);
    World::On(FramePhase::Layout).Add(this, &WindowedGame::EndFrame);
}

WindowedGame::~WindowedGame() {
    beforeStep.RemoveAll(this);
    World::On(FramePhase::Layout).RemoveAll(this);
}

void WindowedGame::StepWith(Action action) {
    pending_ = std::move(action);
    Step();
}

void WindowedGame::BeginFrame() {
    // Only the test server keeps a copy of every call, so that memory is not the game's.
    server.ForgetCalls();
    frame_ = {};
    // Emptied before the call, so the action runs once and may itself queue another for the next
    // frame.
    if (const Action action = std::exchange(pending_, {})) action();
}

void WindowedGame::EndFrame() {
    // With drawsEvery at 3, frames 3, 6 and 9 are drawn; the others report no cost either.
    if (++frames_ % drawsEvery != 0) return;
    Canvas::BuildDrawList(list_);
    const bool changed = window_.Draw(list_);
    FrameCost cost{.prepared = frame_.Milliseconds()};
    if (changed) window_.Present();
    cost.shown = frame_.Milliseconds();
    afterFrame(cost);
}

}  // namespace quorix
