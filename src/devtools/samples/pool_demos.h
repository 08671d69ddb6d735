/// Two components that exercise the sample pools.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix::samples {

class ObjectPool;

/// The space key fills `GoParent` with a hundred pooled objects, and empties it again.
class ItemPoolTest : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    Handle<GameObject> itemTemplate;
    Handle<GameObject> GoParent;
    ObjectPool* itemPool = nullptr;

private:
    std::vector<Handle<GameObject>> tempList;
};

/// Each press brings a coloured cube that goes back after two seconds.
class PoolDemo : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    Handle<GameObject> cubeTemplate;
    ObjectPool* m_TestPool = nullptr;
};

}  // namespace quorix::samples
