/*
 * Shows two ways of giving objects back. The item demo keeps a list of what it took and returns it
 * by hand, while the cube demo passes a lifetime and lets the object return itself. Each sets its
 * pool's template on start, as the pool cannot make anything without one.
 */
#include "devtools/samples/pool_demos.h"

#include "devtools/samples/object_pool.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace quorix::samples {
namespace {

constexpr const char* kItemPool = "itemPool";
constexpr int kKeptItems = 10;
constexpr int kItemsAtOnce = 100;

constexpr const char* kCubePool = "CubePool";
constexpr float kCubeSeconds = 2;

}  // namespace

QUORIX_COMPONENT(ItemPoolTest);
QUORIX_COMPONENT(PoolDemo);

void ItemPoolTest::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, itemTemplate, GoParent);
}

void ItemPoolTest::OnStart() {
    itemPool = ObjectPoolManager::Instance().CreatePool<ObjectPool>(kItemPool);
    itemPool->Template = itemTemplate;
    // A limit of 10 keeps 11 objects, so returning a hundred to an empty pool destroys 89, and the
    // next fill clones that many again.
    itemPool->SetMaxCount(kKeptItems);
}

void ItemPoolTest::OnUpdate() {
    if (!Input::KeyWentDown(Key::Space)) return;
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    GoParent->SetActive(!GoParent->IsActiveSelf());
    if (!GoParent->IsActive()) {
        // The exchange leaves `tempList` empty, so the next round starts without items already
        // returned.
        for (GameObject* item : std::exchange(tempList, {})) pools.RemoveObject(kItemPool, item);
        return;
    }
    for (int i = 0; i < kItemsAtOnce; ++i) {
        // A pool that could not make one has said so already.
        GameObject* item = pools.GetObject(kItemPool);
        if (item) tempList.emplace_back(item)->SetParent(GoParent, true);
    }
}

void PoolDemo::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, cubeTemplate);
}

void PoolDemo::OnStart() {
    m_TestPool = ObjectPoolManager::Instance().CreatePool<CubePool>(kCubePool);
    m_TestPool->Template = cubeTemplate;
}

void PoolDemo::OnUpdate() {
    if (Input::PointerWentDown()) ObjectPoolManager::Instance().GetObject(kCubePool, {}, kCubeSeconds);
}

}  // namespace quorix::samples
