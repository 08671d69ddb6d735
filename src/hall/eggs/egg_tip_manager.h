/// Warns that the nests are filling up, since a full row loses the eggs that battles drop.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class EggTipManager : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override { OnRegsisterEvents(); }
    void OnShow() override { RefreshEggTip(); }
    void OnDestroy() override { OnRemoveEvents(); }

    void OnRegsisterEvents();
    void OnRemoveEvents();
    void RefreshEggTip();

    /// For half full, and for full.
    std::vector<Handle<GameObject>> tipObjs;
};

}  // namespace quorix
