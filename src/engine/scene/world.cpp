/*
 * Runs the frame and manages the tree of objects that hangs below one permanent root. `Step`
 * advances the clocks first, so that every hook, routine, timed call and tween after it sees the
 * new time. Destruction asked for during a frame is only noted in the doomed lists and carried out
 * by `RunDestruction`, while the graveyard holds on to the memory of what has been destroyed until
 * then. `LoadScene` and `Shutdown` destroy at once instead. These lists, the scene name and the
 * leftover time are shared by the whole process and have no lock.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/setting.h"
#include "engine/scene/layout.h"
#include "engine/scene/layout_builder.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace quorix {
namespace {

// Hooks may create objects while everything is being destroyed; this many sweeps catch those too.
constexpr int kShutdownSweeps = 8;

std::string sceneName;
// Game time that no fixed step has covered yet, carried from frame to frame.
double unsimulatedTime = 0;
// Handles, because something doomed may be destroyed in another way before its turn comes.
std::vector<Handle<GameObject>> doomedObjects;
std::vector<Handle<Component>> doomedComponents;
std::vector<std::unique_ptr<Object>> graveyard;

/// Visits the active objects below `parent` in tree order until `visit` answers true.
template <class Visit>
bool VisitActive(const GameObject& parent, const Visit& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.Child(i);
        if (child->IsActive() && (visit(child) || VisitActive(*child, visit))) return true;
    }
    return false;
}

// Counts inactive objects too, but not `parent` itself: two children, one of them with three of
// its own, give 2 + 3 = 5.
int CountBelow(const GameObject& parent) {
    int count = parent.ChildCount();
    for (int i = 0; i < parent.ChildCount(); ++i) count += CountBelow(*parent.Child(i));
    return count;
}

}  // namespace

void World::Step(float realSeconds) {
    ++Time::frame_;
    Time::realDelta_ = realSeconds;
    // The cap comes before the scale and limits only game time; the real clock takes the frame at
    // its full length.
    Time::delta_ = std::min(realSeconds, Time::kLongestFrame) * Time::scale_;
    Time::realNow_ += Time::realDelta_;
    Time::now_ += Time::delta_;

    Guarded(On(FramePhase::Input));
    HookLists::RunStarts();
    RunFixedSteps();
    HookLists::RunUpdates();
    routines::ResumeDue();
    timed_calls::RunDue();
    AdvanceTweens();
    // What this frame has opened is never drawn unstarted.
    HookLists::RunStarts();
    HookLists::RunLateUpdates();
    RunDestruction();
    Guarded(On(FramePhase::Layout));
}

void World::RunFixedSteps() {
    // Fixed updates read the fixed step as their delta, and the frame's own is put back
    // afterwards. With a step of 0.02, a leftover of 0.01 and a frame of 0.035 make 0.045, so two
    // steps run and 0.005 stays. The tolerance lets a sum that rounding left just short of a step
    // count as one.
    const float frameDelta = std::exchange(Time::delta_, Time::kFixedStep);
    for (unsimulatedTime += frameDelta; unsimulatedTime + kTimeTolerance >= Time::kFixedStep;
         unsimulatedTime -= Time::kFixedStep) {
        HookLists::RunFixedUpdates();
    }
    Time::delta_ = frameDelta;
}

Event<void()>& World::On(FramePhase phase) {
    // Sized by `Reset`, which therefore has to stay the last phase of the enum.
    static std::array<Event<void()>, static_cast<size_t>(FramePhase::Reset) + 1> phases;
    return phases[static_cast<size_t>(phase)];
}

void World::LoadScene(const std::string& name) {
    const Layout* scene = Layouts::Load("Scenes/" + name);
    if (!scene) throw LayoutError(fmt::format("Scenes/{}.xml: there is no such scene", name));
    // Built apart from the tree before anything is destroyed, so a layout that throws leaves the
    // current scene untouched.
    const std::unique_ptr<GameObject> stage = LayoutBuilder::Build(*scene->root_);

    for (GameObject* object : Root().Children()) {
        if (!object->persistent_) object->DestroyNow();
    }
    sceneName = name;
    std::vector<Component*> arrived;
    for (GameObject* object : stage->Children()) {
        Root().Adopt(object->Detach());
        object->SpreadActive(arrived);
    }
    // Hooks wait until every object has moved over, so each can already find the others.
    GameObject::RunActivationHooks(arrived);
}

const std::string& World::SceneName() {
    return sceneName;
}

void World::Shutdown() {
    // All quit hooks run before the first sweep destroys anything. One hook may destroy a
    // component further down the list, hence the check for each.
    for (Component* component : Root().ComponentsBelow(true)) {
        if (component->created_ && !component->IsDestroyed()) Guarded([component] { component->OnQuit(); });
    }
    for (int sweep = 0; sweep < kShutdownSweeps; ++sweep) {
        for (GameObject* object : Root().Children()) object->DestroyNow();
    }
    // These only sweep now, and let go of whatever the dead callbacks had captured.
    routines::ResumeDue();
    timed_calls::RunDue();
    AdvanceTweens();
    RunDestruction();

    sceneName.clear();
    unsimulatedTime = 0;
    Time::SetScale(1);
    Guarded(On(FramePhase::Shutdown));
}

void World::Reset() {
    Shutdown();
    Time::delta_ = Time::realDelta_ = 0;
    Time::now_ = Time::realNow_ = 0;
    Time::frame_ = 0;
    Time::targetFrameRate_ = Time::kFirstFrameRate;
    Random::Force(nullptr);
    ResetAllSettings();
    Layouts::Forget();
    Log::ForgetRecent();
    Guarded(On(FramePhase::Reset));
}

GameObject& World::Root() {
    // Never freed: without a `Shutdown`, components would otherwise outlive the statics they use.
    static GameObject& root = []() -> GameObject& {
        auto* object = new GameObject("");
        object->activeSelf_ = object->active_ = true;
        object->SetSizeDelta(kCanvasRect.Size());
        return *object;
    }();
    return root;
}

// Only the first name of the path is looked for in the whole tree; the rest is resolved from the
// object that bears it. If the rest is missing or inactive there, the search goes on to the next
// object of that first name.
GameObject* World::Find(std::string_view path) {
    const size_t slash = path.find('/');
    GameObject* found = nullptr;
    const bool exists = VisitActive(Root(), [&](GameObject* object) {
        if (object->Name() != path.substr(0, slash)) return false;
        found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
        return found && found->IsActive();
    });
    // `found` may still hold a candidate that was turned down, so it counts only if the walk was
    // stopped.
    return exists ? found : nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitActive(Root(), [&](GameObject* object) {
        if (object->Tag() == tag) found.push_back(object);
        return false;
    });
    return found;
}

int World::ObjectCount() {
    return CountBelow(Root());
}

void World::DestroyAtFrameEnd(GameObject* object) {
    doomedObjects.emplace_back(object);
}

void World::DestroyAtFrameEnd(Component* component) {
    doomedComponents.emplace_back(component);
}

void World::Bury(std::unique_ptr<Object> destroyed) {
    graveyard.push_back(std::move(destroyed));
}

void World::RunDestruction() {
    // Hooks that run during destruction may doom more, so this repeats until both lists stay
    // empty. Each list is swapped out before it is walked, and additions go into a fresh one.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (component) component->Owner()->RemoveComponent(component);
        }
        for (GameObject* object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    // Taken out first, since a destructor may bury something more.
    std::exchange(graveyard, {}).clear();
}

}  // namespace quorix
