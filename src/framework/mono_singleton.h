#pragma once

#include <string>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace quorix {

/// Base of a component of which there is one: the first to be created, or else one that the first use finds
/// or makes and that then survives scene loads. A subclass that overrides a hook calls this class's too.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        CreateInstance();
        return *sInstance;
    }

    /// Null where `Instance` would have to find or make one, so it is safe while everything is being
    /// destroyed.
    static T* Existing() { return sInstance; }

    static void CreateInstance() {
        if (sInstance) return;
        const std::string name = TypeName(typeid(T));
        const auto found = World::FindAll<T>();
        if (found.size() == 1) {
            sInstance = found.front();
            sInstance->Owner()->SetName(name);
        } else {
            for (T* rival : found) rival->Owner()->Destroy();
            sInstance = GameObject::Create(name)->AddComponent<T>();
        }
        sInstance->Owner()->MarkPersistent();
    }

    static void ReleaseInstance() {
        if (sInstance) sInstance->Owner()->Destroy();
        sInstance = nullptr;
    }

    void OnCreate() override {
        if (sInstance) return;
        sInstance = static_cast<T*>(this);
        Init();
    }
    void OnDestroy() override { sInstance = nullptr; }
    void OnQuit() override { sInstance = nullptr; }

protected:
    /// Runs once, on the component that registers itself.
    virtual void Init() {}

private:
    static inline Handle<T> sInstance;
};

}  // namespace quorix
