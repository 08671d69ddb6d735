/// The game on the tests' manual clock, but drawn in the real window, with each frame timed.
#pragma once

#include <algorithm>

#include "engine/window/window.h"
#include "measures.h"
#include "support/battle/campaign_rig.h"

namespace quorix {

/// In milliseconds.
struct FrameCost {
    /// The step, the draw list, pictures and glyphs, and the draw calls: all that is ours.
    double prepared = 0;
    /// Also the driver's painting and presenting, which without a graphics card is done in software.
    double shown = 0;

    void RaiseTo(const FrameCost& other) {
        prepared = std::max(prepared, other.prepared);
        shown = std::max(shown, other.shown);
    }
};

class WindowedGame : public CampaignRig {
public:
    explicit WindowedGame(Window& window);
    ~WindowedGame();

    /// Runs a frame that begins with `action`, for what no press leads to.
    void StepWith(Action action);

    Event<void(const FrameCost&)> afterFrame;
    /// Above 1, frames are left undrawn to get through a long stretch.
    int drawsEvery = 1;

private:
    void BeginFrame();
    void EndFrame();

    Window& window_;
    DrawList list_;
    Stopwatch frame_;
    int frames_ = 0;
    Action pending_;
};

}  // namespace quorix
