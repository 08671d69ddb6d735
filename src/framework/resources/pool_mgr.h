#pragma once

#include <deque>
#include <map>
#include <string>

#include "framework/mono_singleton.h"

namespace quorix {

class Layout;

/// A first-in first-out queue of idle scene objects or components. Each is queued at most once.
template <class T>
class ObjectPool {
public:
    /// The oldest that still exists, or null.
    T* GetObj() {
        T* oldest = nullptr;
        for (; !oldest && !queue.empty(); queue.pop_front()) oldest = queue.front();
        return oldest;
    }

    void PutObj(T* obj) {
        std::erase_if(queue, [obj](const Handle<T>& queued) { return queued.Get() == obj; });
        queue.emplace_back(obj);
    }

    /// Destroys what is queued.
    void Clear() {
        while (T* obj = GetObj()) obj->Destroy();
    }

    int Count() const { return static_cast<int>(queue.size()); }

private:
    std::deque<Handle<T>> queue;
};

/// Reuses small objects by their name, which an object must therefore keep while in use. An object never goes
/// to two users: not when it is returned twice, nor when its last user takes it back while it is queued.
class PoolMgr : public MonoSingleton<PoolMgr> {
public:
    /// An active object of that layout, last under `parent` (or `PoolGo`) at the local position `pos`.
    /// Its scale and everything else are as its last user left them. Null for a null layout.
    GameObject* GetGameObject(const Layout* layout, Vec3 pos, GameObject* parent = nullptr);
    /// Hides and parks the object; null is ignored.
    void ReuseGameObject(GameObject* obj);
    /// Returns every child of `parent`, except those tagged `keptTag`.
    void ReuseChildren(GameObject* parent, std::string_view keptTag = {});

    ObjectPool<GameObject>* GetGameObjectPool(const std::string& key);
    /// Destroys the idle objects of one pool.
    void ClearPool(const std::string& pName);
    /// Destroys all idle objects and `PoolGo`.
    void Clear();

    /// Where idle objects wait. It goes with its scene and is made again when needed.
    GameObject* PoolGo();

private:
    /// Drops from the queue, on its way, the objects that someone has put back to use.
    GameObject* TakeIdle(const std::string& name);
    bool IsParked(const GameObject& object) const;

    std::map<std::string, ObjectPool<GameObject>> gameObjDict;
    Handle<GameObject> poolGo;
};

}  // namespace quorix
