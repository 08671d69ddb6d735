#include "engine/scene/fields.h"
#include "engine/scene/layout.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/main_loop.h"
#include "figure.h"
#include "measures.h"

namespace quorix {

namespace {

constexpr float kFrame = 1.0f / 60;

/// Polls a clock in every frame, as many components of the game do.
class Countdown : public Component {
public:
    void OnUpdate() override {
        secondsLeft_ -= Time::Delta();
        if (secondsLeft_ < 0) secondsLeft_ = 1;
    }

private:
    float secondsLeft_ = 1;
};

QUORIX_COMPONENT(Countdown);

/// Sixty tiles of 25 objects each, all of them on screen. Each tile has a label and two per-frame hooks.
class CrowdedScene {
public:
    CrowdedScene() {
        Layouts::Define("Crowd", R"(
            <GridLayout name="Crowd" anchor="stretch" cell="120,130">
              <Repeat count="60" var="tile">
                <Image name="Tile{tile}" sprite="UI/button_orange">
                  <Button/>
                  <Countdown/>
                  <Repeat count="23" columns="6" step="18,18">
                    <Image name="Pip{i}" at="6,6,16,16" sprite="UI/circle"/>
                  </Repeat>
                  <Text name="Label" at="0,84,120,36" style="body" text="等级 {tile}">
                    <Countdown/>
                  </Text>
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
QUORIX_FIGURE(HeadlessStep, "Headless step of 1,500 objects with 60 labels and 120 per-frame hooks",
              AtMost(20, "µs"));

void IdleWindow() {
    MainLoop loop;
    const CrowdedScene scene;
    Report("Share of a core while nothing moves, 1,500 objects with 60 labels", ShareOfACore(loop),
           AtMost(5, "%"));
}
QUORIX_FIGURES(IdleWindow);

}  // namespace

}  // namespace quorix
