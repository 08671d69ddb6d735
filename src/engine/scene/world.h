#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace quorix {

/// The points of a frame at which other parts of the engine do their work.
enum class FramePhase {
    Input,     ///< First: pointer and key events reach the widgets.
    Layout,    ///< Last, after destruction.
    Shutdown,  ///< Not in a frame: after `World::Shutdown` has destroyed every object.
    Reset,     ///< Not in a frame: after `World::Reset` has shut down and forgotten the run.
};

/// The tree of all objects, and the frame that drives it. Main thread only.
class World {
public:
    /// One frame: input; starts; fixed steps; updates; routines and timed calls; tweens; late updates;
    /// destruction; layout. Drawing is up to the caller.
    static void Step(float realSeconds);
    static Event<void()>& On(FramePhase phase);

    /// Replaces, at once, everything that is not persistent by the objects of `Scenes/<name>.xml`.
    /// Throws `LayoutError` for a missing or broken scene, and then changes nothing.
    static void LoadScene(const std::string& name);
    static const std::string& SceneName();
    /// Runs the quit hooks, destroys every object and restores the time scale.
    static void Shutdown();
    /// Shuts down and forgets what the run has defined, cached or been told (layouts, settings, forced
    /// dice, the clocks, the recent log lines), so that the next boot starts as in a new process. For tests
    /// and tools.
    static void Reset();

    /// The canvas-sized object above the top-level objects, which nevertheless report no parent.
    static GameObject& Root();
    /// The first active object of that name, or at the end of that path from any object.
    static GameObject* Find(std::string_view path);
    /// The active objects with that tag.
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    /// The components of that type on active objects.
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetComponentsInChildren<T>();
    }
    static int ObjectCount();

private:
    friend class Component;
    friend class GameObject;

    static void DestroyAtFrameEnd(GameObject* object);
    static void DestroyAtFrameEnd(Component* component);
    /// Keeps the memory of something destroyed until the frame ends, for the callers still on the stack.
    static void Bury(std::unique_ptr<Object> destroyed);
    static void RunDestruction();
    static void RunFixedSteps();
};

}  // namespace quorix
