#include "engine/audio/audio_output.h"
#include "engine/window/main_loop.h"
#include "figure.h"
#include "players.h"
#include "windowed_game.h"

namespace quorix {
namespace {

/// Each frame is stepped and painted whole, and then its draw calls alone are made again.
void ReportAgainstReplay(const std::string& screen, Window& window, WindowedGame& game) {
    const int frames = IsQuickRun() ? 40 : 400;
    double ours = 0;
    double bare = 0;
    game.afterFrame.Add([&ours](const FrameCost& frame) { ours += frame.shown; });
    for (int frame = 0; frame < frames; ++frame) {
        window.GetRenderer().Invalidate();
        game.Step();

        const Stopwatch replay;
        window.GetRenderer().LastBatches().Submit();
        window.Present();
        bare += replay.Milliseconds();
    }
    game.afterFrame.Clear();
    Report("A whole drawn frame of " + screen + ", against a bare SDL replay", ours / bare,
           AtMost(1.25, "x"));
    Remark("The frame itself", ours / frames, "ms");
}

void WholeFrames() {
    Window window;
    WindowedGame game(window);
    game.SignIn(Veteran());
    game.Press("MenuPanel/Party");
    ReportAgainstReplay("the team editor", window, game);

    StartAutomaticBattles(game);
    game.Run(1);
    ReportAgainstReplay("the battle", window, game);
}
QUORIX_FIGURES(WholeFrames);

/// In the real loop, with the local server in the process.
void ProcessorShares() {
    constexpr float kSettlingSeconds = 10;
    MainLoop loop;
    // Mixes as ever, on a machine without a sound card too.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    OpenSpeakers();
    CampaignRig game;
    game.SignIn(Veteran());
    const auto still = [&] {
        game.Run(kSettlingSeconds);
        return ShareOfACore(loop);
    };
    Report("Share of a core in the still hall", still(), AtMost(5, "%"));
    game.Press("MenuPanel/Party");
    Report("Share of a core in the still team editor with 999 cards", still(), AtMost(5, "%"));

    StartAutomaticBattles(game);
    if (!IsQuickRun())
        Remark("Share of a core in a battle of six against six at x4", ShareOfACore(loop), "%");
    // Minimising takes a window manager. The loop treats a hidden window alike.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    Report("Share of a core while minimised, in a battle at x4", ShareOfACore(loop), AtMost(5, "%"));
    game.Quit();
    AudioOutput::InstallDefault();
}
QUORIX_FIGURES(ProcessorShares);

}  // namespace
}  // namespace quorix
