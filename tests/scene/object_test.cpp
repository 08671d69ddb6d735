/*
 * Exercises the life of scene objects: hook order, destruction, scene changes, parenting, events,
 * collisions and rays, plus the seeded random numbers. Most tests spawn probes, advance the world
 * with Frames and compare the shared journal with the expected hooks. To act in the middle of a
 * hook, a test plants a function in a probe under that hook's name. Destroy takes effect when the
 * frame ends, DestroyNow at once, and several tests rest on this difference.
 */
#include "engine/core/random.h"
#include "engine/scene/layout.h"
#include "engine/scene/physics.h"
#include "scene/probe.h"

namespace quorix {

// Placed in this source file and not in probe.h, which several test files include.
QUORIX_COMPONENT(Probe);

namespace {

using testing::ElementsAre;
using Objects = SceneTest;

// Creation and showing happen inside Instantiate, parents first and one whole pass after the
// other. Start waits for the first frame, where it precedes the first update.
TEST_F(Objects, HooksRunInOrderAndShownComesBeforeStarted) {
    const auto* layout = Layouts::Define("Panel", R"(<Probe name="Panel"><Probe name="Part"/></Probe>)");
    GameObject* panel = layout->Instantiate();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Panel.create", "Part.create", "Panel.show", "Part.show"));
    Frames(1);
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Panel.start", "Part.start", "Panel.update", "Part.update"));

    // Part is switched off itself, so hiding and showing the panel around it reports nothing more
    // for Part.
    panel->Find("Part")->SetActive(false);
    panel->SetActive(false);
    Frames(1);
    panel->SetActive(true);
    // Destruction waits for the end of the frame, so the panel still gets one update. It is not
    // started a second time after being shown again.
    panel->Destroy();
    Frames(2);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Part.hide", "Panel.hide", "Panel.show", "Panel.update",
                                                  "Panel.hide", "Panel.destroy", "Part.destroy"));
}

TEST_F(Objects, HandlesReadNullOnceTheFrameOfDestructionHasEnded) {
    const Handle<Probe> parent = Spawn("Parent");
    const Handle<Probe> child = Spawn("Child", parent->Owner());
    // Destroying the parent takes the child along, but both handles stay valid until the frame is
    // over. After that, using the handle throws instead of reaching a dead object.
    parent->Owner()->Destroy();
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), std::logic_error);
}

TEST_F(Objects, AnExceptionEndsOnlyItsOwnHook) {
    Spawn("Bad")->planted["update"] = [] { throw std::runtime_error("expected by the test"); };
    Spawn("Good");
    // The count is compared with its earlier value, so exceptions logged before do not matter.
    // Good was spawned after Bad, and its update shows that the rest of the frame still ran.
    const auto before = Log::Count(LogLevel::Exception);
    Frames(1);
    EXPECT_EQ(Probe::journal.back(), "Good.update");
    EXPECT_EQ(Log::Count(LogLevel::Exception), before + 1);
}

TEST_F(Objects, ASceneLoadedFromAHookReplacesAllButThePersistent) {
    Layouts::Define("Scenes/Next", R"(<Scene><Probe name="New"/></Scene>)");
    const Handle<Probe> kept = Spawn("Kept");
    kept->Owner()->MarkPersistent();
    const Handle<Probe> loader = Spawn("Loader");
    // A missing scene is reported by the call itself, before anything is replaced.
    EXPECT_THROW(World::LoadScene("Missing"), LayoutError);

    // The loader asks for the change from its own update and is itself among the objects removed.
    // The name "Next" finds the layout "Scenes/Next".
    loader->planted["update"] = [] { World::LoadScene("Next"); };
    Frames(1);
    EXPECT_FALSE(loader);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(World::Find("New"));
    EXPECT_EQ(World::SceneName(), "Next");
}

TEST_F(Objects, ReparentingKeepsEitherTheLocalOrTheWorldPlacement) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale(2);
    parent->Rotate({0, 0, 90});
    GameObject* child = GameObject::Create("Child");
    child->SetLocalPosition({10, 0, 0});

    // With true, the world placement is kept, so the parent's offset, turn and doubled scale must
    // be cancelled out in the child's local values.
    child->SetParent(parent, true);
    EXPECT_LT(Length(child->Position() - Vec3(10, 0, 0)), 1e-3);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    child->SetLocalPosition({10, 0, 0});
    // Local (10, 0, 0) is doubled to 20, turned by 90 degrees onto the y axis and moved by 100
    // along x. Rotation is inexact in floats, hence the tolerance.
    EXPECT_LT(Length(child->Position() - Vec3(100, 20, 0)), 1e-3);
    // Without the flag the local values stay, so the child jumps to world (10, 0, 0).
    child->SetParent(nullptr);
    EXPECT_EQ(child->Position(), Vec3(10, 0, 0));
    // The new object is a child of the child, so this parent would close a loop.
    EXPECT_THROW(child->SetParent(GameObject::Create("Below", child)), std::logic_error);
}

TEST_F(Objects, HandlersMayGoAwayWhileTheirEventIsRaised) {
    Event<void(const std::string&)> event;
    Probe* first = Spawn("First");
    Probe* removed = Spawn("Removed");
    Probe* destroyed = Spawn("Destroyed");
    for (Probe* probe : {first, removed, destroyed, Spawn("Last")}) event.Add(probe, &Probe::Note);
    // Runs while the event is going through its handlers. Neither the removed nor the destroyed
    // probe may be called afterwards, and "Last" must not be skipped because the list changed.
    first->planted["heard"] = [&] {
        event.Remove(removed, &Probe::Note);
        destroyed->Owner()->DestroyNow();
    };
    // Throws away the create and show entries, so the journal starts with the event.
    Probe::TakeJournal();
    event("heard");
    EXPECT_THAT(Probe::journal,
                ElementsAre("First.heard", "Destroyed.hide", "Destroyed.destroy", "Last.heard"));
}

TEST_F(Objects, TriggersReportCollidersThatComeAndGo) {
    struct Zone : Component, TriggerListener {
        void OnTriggerEnter(Collider2D&) override { Probe::journal.push_back("enter"); }
        void OnTriggerExit(Collider2D&) override { Probe::journal.push_back("exit"); }
    };
    GameObject* zone = GameObject::Create("Zone");
    zone->SetSize({100, 100});
    zone->AddComponent<Zone>();
    zone->AddComponent<Trigger2D>();
    GameObject* tile = GameObject::Create("Tile");
    tile->SetSize({20, 20});
    tile->AddComponent<Collider2D>();
    // The zone reaches 50 from its centre and the tile 10, so they overlap while x is within 60.
    // The tile is outside at 61, enters at 59, stays at 0 without a second report, and leaves at
    // -61.
    for (const float x : {61, 59, 0, -61}) {
        tile->SetLocalPosition({x, 0, 0});
        Frames(2);
    }
    EXPECT_THAT(Probe::journal, ElementsAre("enter", "exit"));
}

TEST_F(Objects, ARayHitsTheNearestColliderWithinReach) {
    // The ball at 9 is created before the one at 5, so taking the first match instead of the
    // nearest would fail.
    for (const float z : {0, 9, 5, -2}) {
        GameObject* ball = GameObject::Create(std::to_string(static_cast<int>(z)));
        ball->SetLocalPosition({0, 0, z});
        ball->AddComponent<Collider>();
    }
    // The direction need not have length one. The ball around the starting point is not reported,
    // and the one at -2 lies behind.
    EXPECT_EQ(Raycast({}, {0, 0, 3}).value().object->Name(), "5");
    // The near side of the ball at 5 is farther away than 4.4.
    EXPECT_FALSE(Raycast({}, {0, 0, 1}, 4.4f));
    EXPECT_FALSE(Raycast({}, {1, 0, 0}));
}

TEST(Dice, ASeedReplaysTheRulesWhateverTheLooksDraw) {
    const auto roll = [](int looksDraws) {
        Random::Seed(7);
        std::vector<int> draws;
        for (int i = 0; i < 200; ++i) {
            // Drawn from a separate stream, so any number of these must leave the main sequence as
            // it was.
            for (int k = 0; k < looksDraws; ++k) Random::Looks().Range(0, 10);
            // The bounds are given in descending order. The second stays exclusive, so the results
            // run from -20 down to -22, and 200 draws are enough to meet both ends.
            draws.push_back(Random::Range(-20, -23));
        }
        return draws;
    };
    const auto draws = roll(0);
    EXPECT_EQ(draws, roll(3));
    EXPECT_EQ(std::ranges::min(draws), -22);
    EXPECT_EQ(std::ranges::max(draws), -20);
}

}  // namespace
}  // namespace quorix
