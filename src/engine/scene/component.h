#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace quorix {

class Fields;
class GameObject;

/// Behaviour attached to a `GameObject`. An exception ends only the hook that threw it.
class Component : public Object {
public:
    /// The object that carries this component; not yet known in the constructor.
    GameObject* Owner() const { return owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnShow` and `OnHide`: enabled, on an active object.
    bool IsShown() const { return shown_; }
    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It stops when the object is hidden or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Timed calls count game time, go on while the object is hidden and die with the component.
    /// `name` lets `CancelInvoke` pick one out.
    void Invoke(float delay, std::function<void()> call, std::string name = {});
    void InvokeRepeating(float delay, float interval, std::function<void()> call, std::string name = {});
    /// Without a name, cancels all timed calls of this component.
    void CancelInvoke(std::string_view name = {});

    /// Names the fields that a layout may set and that cloning copies; see `fields.h`.
    virtual void Bind(Fields&) {}

    /// Once, when the object first becomes active; its layout's fields are bound by then.
    virtual void OnCreate() {}
    /// Right after creation and at every later showing: on a first opening, before `OnStart`.
    virtual void OnShow() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // The per-frame hooks take themselves off the frame's list unless overridden: never call the base.
    virtual void OnFixedUpdate() { lacksHook_[kFixedUpdate] = true; }
    virtual void OnUpdate() { lacksHook_[kUpdate] = true; }
    virtual void OnLateUpdate() { lacksHook_[kLateUpdate] = true; }
    virtual void OnHide() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// When the application quits, before everything is hidden and destroyed.
    virtual void OnQuit() {}

    /// The object's rectangle has another size. Also runs before creation and while hidden.
    virtual void OnRectChanged() {}
    /// A child was added, removed, reordered, shown, hidden or resized. Likewise.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class HookLists;
    friend class World;
    enum FrameHook { kFixedUpdate, kUpdate, kLateUpdate, kFrameHookCount };

    void CreateIfDue();
    void ShowOrHideIfDue();
    void Finish();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;
    bool started_ = false;
    bool finishing_ = false;
    bool hasRoutines_ = false;
    bool lacksHook_[kFrameHookCount] = {};
    bool listed_[kFrameHookCount] = {};
};

/// Creates components from their class names, for layouts and cloning.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Null for an unknown name.
    static Factory Find(std::string_view name);
    static Factory Find(const std::type_info& type);

    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

private:
    static bool Add(std::string_view name, const std::type_info& type, Factory factory);
};

/// Makes a component known to layouts under its class name. Goes once into the class's `.cpp` file.
#define QUORIX_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::quorix::ComponentRegistry::Add<Type>(#Type)

}  // namespace quorix
