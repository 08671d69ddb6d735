#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "figure.h"
#include "framework/events/event_center.h"
#include "measures.h"
#include "support/battle/battle_rig.h"

namespace quorix {
namespace {

constexpr int kKinds = 145;
constexpr int kLevel = 40;
constexpr float kFrame = 1.0f / 30;

struct ActionCounter {
    void Count() { ++actions; }
    int actions = 0;
};

void HeadlessActions(benchmark::State& state) {
    BattleRig rig;
    Log::SetEnabled(false);
    RandomStream draws(1);
    const auto randomTeam = [&] {
        TeamCards team;
        for (CardPtr& card : team) card = MakeCard(draws.Range(1, kKinds + 1), kLevel);
        return team;
    };
    ActionCounter counter;
    EventCenter::AddListener(EventCode::ON_ACTION_END, &counter, &ActionCounter::Count);

    const Stopwatch wall;
    for (auto _ : state) {
        rig.Start(randomTeam(), randomTeam());
        BattleRig::Battle().SetGameSpeed(GameSpeedType::Four);
        while (!BattleRig::IsOver()) World::Step(kFrame);
    }
    SetFigure(state, counter.actions / wall.Seconds());

    EventCenter::RemoveListener(EventCode::ON_ACTION_END, &counter, &ActionCounter::Count);
    Log::SetEnabled(true);
}
QUORIX_FIGURE(HeadlessActions, "Headless battles, six against six at x4", AtLeast(2000, "actions/s"))
    ->Iterations(30);

}  // namespace
}  // namespace quorix
