#include <algorithm>
#include <numeric>

#include "battle/screens/combat_log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "figure.h"
#include "players.h"
#include "windowed_game.h"

namespace quorix {
namespace {

/// With the log open. Set-ups and results are among the frames.
void BattleFrames() {
    CampaignRig game;
    StartAutomaticBattles(game);
    DrawList list;
    std::vector<double> times(IsQuickRun() ? 3'000 : 18'000);
    for (double& time : times) {
        CombatLog::Instance().Show();
        const Stopwatch frame;
        World::Step(UiDriver::kFrame);
        Canvas::BuildDrawList(list);
        time = frame.Milliseconds();
    }
    std::ranges::sort(times);
    const std::string what = "Update, layout and draw list, six against six at x4: ";
    Report(what + "mean", std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
           AtMost(1, "ms"));
    Report(what + "99th percentile", times[times.size() * 99 / 100], AtMost(2, "ms"));
}
QUORIX_FIGURES(BattleFrames);

/// Resident memory, so textures, the driver and the local server count too. Only a sample of the frames is
/// drawn.
void AutomaticHour() {
    constexpr float kWarmUpSeconds = 300;
    Window window;
    WindowedGame game(window);
    StartAutomaticBattles(game);
    game.frameSeconds = IsQuickRun() ? 0.25f : 1.0f / 30;
    game.drawsEvery = IsQuickRun() ? 61 : 31;

    game.Run(kWarmUpSeconds);
    const double warm = ResidentMegabytes();
    game.Run(CampaignRig::Battle().result);
    Report("Memory growth over the automatic hour, from its fifth minute", ResidentMegabytes() - warm,
           AtMost(5, "MB"));
}
QUORIX_FIGURES(AutomaticHour);

}  // namespace
}  // namespace quorix
