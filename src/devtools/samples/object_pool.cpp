/*
 * Recycles game objects through pools looked up by name. `Get` takes an idle object or clones the
 * template, then stamps its `ObjectInfo` with the pool name and lifetime before activating it.
 * When shown with a positive lifetime, that component starts a countdown and hands the object back
 * through the manager.
 */
#include "devtools/samples/object_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace quorix::samples {
namespace {

/// Uniform in hue, saturation and value.
Color RandomColor() {
    const float hue = Random::Looks().Between(0, 6);
    const float saturation = Random::Looks().Between(0, 1);
    const float value = Random::Looks().Between(0, 1);
    // Hue 0 at full saturation and value gives red: offset 5 clamps to 0 and yields 1, while
    // offsets 3 and 1 both reach 1 and yield 0.
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

void ObjectPool::Init(std::string poolName, GameObject* transform) {
    m_PoolName = std::move(poolName);
    m_Parent = transform;
}

GameObject* ObjectPool::Get(Vec3 pos, float lifetime) {
    GameObject* obj = nullptr;
    // The pop also runs after a successful take, so the object leaves the queue. Handles that have
    // become null are dropped on the way.
    for (; !obj && !m_PoolQueue.empty(); m_PoolQueue.pop_front()) obj = m_PoolQueue.front();
    if (!obj) {
        if (!Template) {
            Log::Info("实例化对象为空");
            return nullptr;
        }
        obj = Template->Clone();
        obj->SetParent(m_Parent, true);
        // Kept inactive until name, lifetime and position are set, because showing it reads the
        // lifetime.
        obj->SetActive(false);
    }

    ObjectInfo* info = obj->GetComponent<ObjectInfo>();
    if (!info) info = obj->AddComponent<ObjectInfo>();
    info->PoolName = m_PoolName;
    if (lifetime > 0) info->Lifetime = lifetime;
    obj->SetPosition(pos);
    obj->SetActive(true);
    return obj;
}

void ObjectPool::Remove(GameObject* obj) {
    // Queuing an idle object twice would let two callers receive the same one.
    if (!obj || std::ranges::count(m_PoolQueue, obj, &Handle<GameObject>::Get) > 0) return;
    // Tested before adding: with a maximum of 15, the sixteenth idle object is still kept and the
    // next is destroyed.
    if (IdleCount() > m_MaxCount) return obj->Destroy();
    m_PoolQueue.emplace_back(obj);
    obj->SetActive(false);
    obj->SetParent(m_Parent, true);
}

GameObject* CubePool::Get(Vec3 pos, float lifetime) {
    GameObject* cube = ObjectPool::Get(pos, lifetime);
    // Reused cubes are recoloured too; the template needs a `Graphic`.
    if (cube) cube->GetComponent<Graphic>()->SetColor(RandomColor());
    return cube;
}

void ObjectPoolManager::Init() {
    m_RootPoolTrans = GameObject::Create("ObjcetPoolManager", Owner());
}

GameObject* ObjectPoolManager::GetObject(const std::string& poolName, Vec3 position, float lifetTime) {
    return m_PoolDic.contains(poolName) ? m_PoolDic.at(poolName)->Get(position, lifetTime) : nullptr;
}

void ObjectPoolManager::RemoveObject(const std::string& poolName, GameObject* obj) {
    if (m_PoolDic.contains(poolName)) m_PoolDic.at(poolName)->Remove(obj);
}

void ObjectPoolManager::Destroy() {
    m_PoolDic.clear();
    if (m_RootPoolTrans) m_RootPoolTrans->Destroy();
}

void ObjectInfo::OnShow() {
    if (Lifetime > 0) StartCoroutine(CountDown(Lifetime));
}

Routine ObjectInfo::CountDown(float) {
    co_await WaitSeconds(Lifetime);
    ObjectPoolManager::Instance().RemoveObject(PoolName, Owner());
}

}  // namespace quorix::samples
