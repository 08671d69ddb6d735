/*
 * Hands out scene objects by layout and takes them back for reuse, with one queue of idle objects
 * per name. A returned object is hidden, moved under `PoolGo` and queued; a request takes the
 * oldest one still parked there or instantiates the layout. Requests look under the layout's name
 * and returns under the object's, so the two must agree.
 */
#include "framework/resources/pool_mgr.h"

#include "engine/scene/layout.h"

namespace quorix {

QUORIX_COMPONENT(PoolMgr);

GameObject* PoolMgr::GetGameObject(const Layout* layout, Vec3 pos, GameObject* parent) {
    if (!layout) return nullptr;
    if (!parent) parent = PoolGo();

    GameObject* object = TakeIdle(layout->Name());
    if (object) {
        object->SetParent(parent);
    } else {
        object = layout->Instantiate(parent);
    }
    object->SetLocalPosition(pos);
    object->SetActive(true);
    return object;
}

GameObject* PoolMgr::TakeIdle(const std::string& name) {
    ObjectPool<GameObject>* pool = GetGameObjectPool(name);
    if (!pool) return nullptr;
    while (GameObject* object = pool->GetObj()) {
        if (IsParked(*object)) return object;
    }
    return nullptr;
}

bool PoolMgr::IsParked(const GameObject& object) const {
    // An object that left `PoolGo` or was shown again counts as in use. The first test keeps an
    // empty `poolGo` from matching an object without a parent.
    return poolGo && object.Parent() == poolGo && !object.IsActiveSelf();
}

void PoolMgr::ReuseGameObject(GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    obj->SetActive(false);
    obj->SetParent(PoolGo());
    gameObjDict[obj->Name()].PutObj(obj);
}

void PoolMgr::ReuseChildren(GameObject* parent, std::string_view keptTag) {
    for (GameObject* child : parent->Children()) {
        if (keptTag.empty() || child->Tag() != keptTag) ReuseGameObject(child);
    }
}

ObjectPool<GameObject>* PoolMgr::GetGameObjectPool(const std::string& key) {
    const auto found = gameObjDict.find(key);
    return found == gameObjDict.end() ? nullptr : &found->second;
}

void PoolMgr::ClearPool(const std::string& pName) {
    while (GameObject* object = TakeIdle(pName)) object->Destroy();
}

void PoolMgr::Clear() {
    // The queues hold only handles; the idle objects themselves go as children of `PoolGo`.
    gameObjDict.clear();
    if (poolGo) poolGo->Destroy();
    poolGo = nullptr;
}

GameObject* PoolMgr::PoolGo() {
    if (!poolGo) poolGo = GameObject::Create("PoolGo");
    return poolGo;
}

}  // namespace quorix
