/// Binds one egg to a slot of the hall: shows how ripe it is, and opens it at a tap.
#pragma once

#include <vector>

#include "data/player/user_egg_info.h"
#include "data/rules/card_slot_offer.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class EggPicture;

inline bool IsRipe(const UserEggInfo& egg) {
    return egg.GetCount() >= egg.GetEggMaxCount();
}

/// The offer for eggs that find no room in the box. Its reward opens them.
CardSlotOffer SlotOfferForEggs(std::vector<EggPtr> eggs);

/// The hall adds it to a pooled slot. It serves one egg and then goes.
class MyEgg : public Component {
public:
    static constexpr const char *typeOne = "N", *typeTwo = "R", *typeThree = "SR", *typeFour = "SSR";

    /// Takes the binding off the slot and returns the slot to the pool.
    static void ReleaseSlot(GameObject* slot);

    void OnShow() override;
    void OnHide() override;

    void InitInfo(EggPtr data);
    void RefreshTimerNum(int eggCount);
    void OpenEgg();

    /// Holds a shell for each rarity.
    Handle<EggPicture> typeList;
    Handle<GameObject> numGrid;
    Handle<Button> selfBtn;
    EggPtr eggData;

private:
    void FindParts();
    void ShowRipeness();
};

}  // namespace quorix
