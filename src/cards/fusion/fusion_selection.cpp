/*
 * Holds the pick shared by the presses on tiles and slots, and the steps that end a move.
 */
#include "cards/fusion/fusion_selection.h"

#include "cards/fusion/fusion_card_monster_click.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

void FusionSelection::ResetClickEvent() {
    for (const GameObject* tile : {clickOneCard.Get(), clickTwoCard.Get()}) {
        if (tile) tile->GetComponent<FusionCardMonsterClick>()->SettingKuangAnimState(false);
    }
    clickOneCard = clickOneCardParent = clickTwoCard = clickTwoCardParent = nullptr;
}

void FusionSelection::CentreIn(GameObject& tile, GameObject& container) {
    // The position is local, so it is zeroed after the new parent is set, which puts the tile at
    // the container's origin.
    tile.SetParent(&container);
    tile.SetLocalPosition({});
}

void FusionSelection::FinishMove() {
    ResetClickEvent();
    DelegateMgr& events = DelegateMgr::Instance();
    events.hideFusionCardParentBgKuangState();
    events.settingEmptyGridBtnState_FusionPanel(false);
    // The ids must be rebuilt before the refresh, which uses them to leave slotted cards out of
    // the grid.
    events.updateFusionCardIdList();
    events.refreshCardShow_FusionPanel(0);
}

}  // namespace quorix
