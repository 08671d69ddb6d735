/// The presses on a fusion slot itself: it takes the picked card, or waits for one.
#pragma once

#include <vector>

#include "cards/fusion/fusion_selection.h"
#include "engine/ui/pointer.h"

namespace quorix {

class FusionCardHolderClick : public Component, public PointerDownListener, private FusionSelection {
public:
    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Hides the frames of all slots.
    void SettingKuangBgState();
    bool HaveIsFusionCard() const { return Owner()->ChildCount() > 0; }

private:
    std::vector<Handle<GameObject>> kuangBg;
    Handle<GameObject> selfKuangBg;
};

}  // namespace quorix
