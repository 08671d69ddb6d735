#pragma once

#include <vector>

#include "framework/mono_singleton.h"

namespace quorix {

/// On the persistent root: offers a parent on each layer to objects that are not panels, and plays the queued
/// drop effects one after another in real time.
class DialogRootManager : public MonoSingleton<DialogRootManager> {
public:
    static constexpr int kDropEffectLayer = 3;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// The first one for an index that the list lacks.
    GameObject* GetuIParentTrans(int index) const;

    std::vector<Handle<GameObject>> uIParentTrans;
    bool fallPrizeAnimIsCanPlay = true;
    float fallPrizeAnimTimeDis = 0.7f;
    float fallPrizeAnimTimer = fallPrizeAnimTimeDis;
};

}  // namespace quorix
