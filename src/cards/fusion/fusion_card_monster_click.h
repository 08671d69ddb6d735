/// The presses on a tile of the fusion screen: pick, move into a slot, swap, and hold for the details.
#pragma once

#include "cards/fusion/fusion_selection.h"
#include "data/player/user_monster_info.h"
#include "framework/widgets/holdable.h"

namespace quorix {

class FusionCardMonsterClick : public Holdable<>, private FusionSelection {
public:
    void Bind(Fields& fields) override;

    /// Read from the tile each time, since the pool hands it out for one card after another.
    const CardPtr& GetSelfMonsterInfo() const;
    void SettingKuangAnimState(bool shown);
    void SettingLockIconState(bool shown);
    void OpenCardDetailsPanel();

private:
    void OnPress() override;
    void OnLongPress() override { OpenCardDetailsPanel(); }

    void Pick();
    void SwapWithPick();

    Handle<GameObject> selfObj;
    Handle<GameObject> kuangAnim;
    Handle<GameObject> lockIcon;
};

}  // namespace quorix
