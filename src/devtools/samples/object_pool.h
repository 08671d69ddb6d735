/// A sample of named pools whose objects return by themselves. The game uses `PoolMgr` instead.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/mono_singleton.h"

namespace quorix::samples {

/// Hands out copies of a template, and keeps up to `MaxCount` + 1 that come back.
class ObjectPool {
public:
    static constexpr int m_DefaultMaxCount = 15;

    virtual ~ObjectPool() = default;

    /// Idle objects wait under `transform`.
    virtual void Init(std::string poolName, GameObject* transform);
    /// Null without a template. A lifetime of 0 or less leaves the object the one it had before.
    virtual GameObject* Get(Vec3 pos, float lifetime);
    virtual void Remove(GameObject* obj);
    /// Forgets the idle objects and leaves them where they are.
    virtual void Destroy() { m_PoolQueue.clear(); }
    int IdleCount() const { return static_cast<int>(m_PoolQueue.size()); }
    int MaxCount() const { return m_MaxCount; }
    void SetMaxCount(int count) { m_MaxCount = count; }

    Handle<GameObject> Template;

private:
    std::deque<Handle<GameObject>> m_PoolQueue;
    std::string m_PoolName;
    Handle<GameObject> m_Parent;
    int m_MaxCount = m_DefaultMaxCount;
};

/// Gives each object that it hands out a random colour.
class CubePool : public ObjectPool {
public:
    GameObject* Get(Vec3 pos, float lifetime) override;
};

class GyroCollisionPool : public ObjectPool {};

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    /// The pool of that name, made if need be; null when it exists and is of another class.
    template <class T>
    T* CreatePool(const std::string& poolName) {
        std::unique_ptr<ObjectPool>& pool = m_PoolDic[poolName];
        if (!pool) {
            pool = std::make_unique<T>();
            pool->Init(poolName, GameObject::Create(poolName, m_RootPoolTrans));
        }
        return dynamic_cast<T*>(pool.get());
    }
    /// Null when there is no such pool.
    GameObject* GetObject(const std::string& poolName, Vec3 position = {}, float lifetTime = 0);
    void RemoveObject(const std::string& poolName, GameObject* obj);
    void Destroy();

private:
    void Init() override;

    std::map<std::string, std::unique_ptr<ObjectPool>> m_PoolDic;
    Handle<GameObject> m_RootPoolTrans;
};

/// Returns its object to the pool `Lifetime` seconds after each showing.
class ObjectInfo : public Component {
public:
    void OnShow() override;
    /// Waits `Lifetime`, whatever it is given.
    Routine CountDown(float lifetime);

    float Lifetime = -1;
    std::string PoolName;
};

}  // namespace quorix::samples
