#include <SDL.h>

#include <chrono>
#include <ctime>

#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/main_loop.h"
#include "figure.h"

namespace quorix {

namespace {

constexpr float kFrame = 1.0f / 60;

/// Sixty tiles of 25 objects and one label each, all of them on screen.
class CrowdedScene {
public:
    CrowdedScene() {
        Layouts::Define("Crowd", R"(
            <GridLayout name="Crowd" anchor="stretch" cell="120,130">
              <Repeat count="60" var="tile">
                <Image name="Tile{tile}" sprite="UI/button_orange">
                  <Button/>
                  <Repeat count="23" columns="6" step="18,18">
                    <Image name="Pip{i}" at="6,6,16,16" sprite="UI/circle"/>
                  </Repeat>
                  <Text name="Label" at="0,84,120,36" style="body" text="等级 {tile}"/>
                </Image>
              </Repeat>
            </GridLayout>)")
            ->Instantiate();
        World::Step(kFrame);
    }
    ~CrowdedScene() { World::Shutdown(); }
};

/// In every frame one label gets a new text and one tile a new scale.
void UpdateLayoutAndDrawList(benchmark::State& state) {
    const CrowdedScene scene;
    const std::vector<Text*> labels = World::FindAll<Text>();
    DrawList list;
    std::size_t frame = 0;
    for (auto _ : state) {
        Text* label = labels[++frame % labels.size()];
        label->SetText("等级 " + std::to_string(frame % 1000));
        label->Owner()->Parent()->SetLocalScale(1 - static_cast<float>(frame % 7) / 100);
        World::Step(kFrame);
        Canvas::BuildDrawList(list);
    }
    if (list.Items().size() < 1500) state.SkipWithError("the scene is not all on screen");
}
QUORIX_FIGURE(UpdateLayoutAndDrawList, "Update, layout and draw list of 1,500 objects with 60 labels",
              AtMost(1, "ms"));

void HeadlessStep(benchmark::State& state) {
    const CrowdedScene scene;
    for (auto _ : state) World::Step(kFrame);
}
QUORIX_FIGURE(HeadlessStep, "Headless step of 1,500 objects with 60 labels", AtMost(20, "µs"));

/// The real main loop at 60 frames a second; without a display, in a window that nobody sees.
void IdleWindow(benchmark::State& state) {
    constexpr int kWarmUpFrames = 10;
    if (!SDL_getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    MainLoop loop;
    const CrowdedScene scene;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame();

    const std::chrono::duration<double> length(IsQuickRun() ? 1 : 5);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        while (std::chrono::steady_clock::now() - start < length) loop.RunFrame();
        const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        SetFigure(state, 100 * processorSeconds / length.count());
    }
}
QUORIX_FIGURE(IdleWindow, "Share of a core while nothing moves, 1,500 objects with 60 labels", AtMost(5, "%"))
    ->Iterations(1);

}  // namespace

}  // namespace quorix
