#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "battle/screens/combat_log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "figure.h"
#include "support/battle/campaign_rig.h"

namespace quorix {
namespace {

constexpr int kLateStage = 40;
constexpr int kCardLevel = 35;

/// Six against six at x4, battle after battle.
class AutomaticBattles : public CampaignRig {
public:
    AutomaticBattles() {
        Enter(Campaigner(FirstFullStage(kLateStage), kCardLevel));
        Battle().EnterTiming();
    }
};

/// Milliseconds of each frame, shortest first, with the log open. Set-ups and results are among them.
std::vector<double> FrameTimes() {
    AutomaticBattles game;
    DrawList list;
    std::vector<double> times(IsQuickRun() ? 3'000 : 18'000);
    for (double& time : times) {
        CombatLog::Instance().Show();
        const auto start = std::chrono::steady_clock::now();
        World::Step(UiDriver::kFrame);
        Canvas::BuildDrawList(list);
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times;
}

void BattleFrameMean(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<double> times = FrameTimes();
        SetFigure(state, std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()));
    }
}
QUORIX_FIGURE(BattleFrameMean, "Update, layout and draw list, six against six at x4: mean", AtMost(1, "ms"))
    ->Iterations(1);

void BattleFrameSlowest(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<double> times = FrameTimes();
        SetFigure(state, times[times.size() * 99 / 100]);
    }
}
QUORIX_FIGURE(BattleFrameSlowest, "Update, layout and draw list, six against six at x4: 99th percentile",
              AtMost(2, "ms"))
    ->Iterations(1);

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Counted from the fifth minute, when the pools are full. The local server's share is in it.
void AutomaticHourMemory(benchmark::State& state) {
    constexpr float kWarmUpSeconds = 300;
    AutomaticBattles game;
    game.frameSeconds = IsQuickRun() ? 0.25f : 1.0f / 30;
    const auto heapAfter = [&game](float seconds) {
        game.Run(seconds);
        // The test server keeps a copy of every call.
        game.server.ForgetCalls();
        return HeapMegabytes();
    };
    for (auto _ : state) {
        const double warm = heapAfter(kWarmUpSeconds);
        SetFigure(state, heapAfter(CampaignRig::Battle().result) - warm);
    }
}
QUORIX_FIGURE(AutomaticHourMemory, "Heap growth over the automatic hour", AtMost(2, "MB"))->Iterations(1);

}  // namespace
}  // namespace quorix
