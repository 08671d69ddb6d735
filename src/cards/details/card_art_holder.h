#pragma once

#include <vector>

#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace quorix {

class Image;
struct Sprite;

/// One slot of a card's skill order: the start and the end of a drag. Without a card it ignores them all.
class CardArtHolder : public Component, public PointerDownListener, public PointerUpListener {
public:
    void Bind(Fields& fields) override;
    void OnShow() override { MyInit(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The floating icon lies on this slot, or has just left it.
    void OnDragOver();
    void OnDragLeave();

    void MyInit();
    /// The drop. A skill that the card lacks empties the slot.
    void SettingChildIcon(const Sprite* sprite);
    void RefreshSpellDetailsInfo() const;
    void SettingSelectedKuangState();
    /// Lets go of this slot as the drop target a moment later.
    Routine WaitNext();
    /// The card that the details screen shows now; null in a preview.
    static const CardPtr& GetUserMonsterInfo();

    int spellPosIndex = 0;
    Handle<GameObject> selfSelectedObj;
    /// The highlights of all slots.
    std::vector<Handle<GameObject>> selectedObjs;
    Handle<Image> selfChildIcon;
    bool downMouse0Is = true;

private:
    bool IsOpen() const;
};

}  // namespace quorix
