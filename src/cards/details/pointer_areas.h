/// The areas of the details screen that notice the pointer coming and going.
#pragma once

#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace quorix {

/// Around the order slots. A finger that came down in it and slides out gives up its drop target.
class GetDragCardPos : public Component, public PointerEnterListener, public PointerExitListener {
public:
    void Bind(Fields& fields) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Routine WaitNext();
    static const CardPtr& GetSlefInfo();

    int spellPosIndex = 0;
    bool downMouse0Is = true;
};

/// Only logs.
class SpellViewEnterOrExit : public Component, public PointerEnterListener, public PointerExitListener {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

}  // namespace quorix
