/*
 * Decides what a press on a fusion tile does, from the pick state in FusionSelection and from
 * whether the tiles lie in the grid or in a slot. A press picks the tile, sends it to a waiting
 * slot, or swaps it with the pick; a hold opens the details.
 */
#include "cards/fusion/fusion_card_monster_click.h"

#include "cards/list/card_list_panel.h"
#include "data/views/open_card_details.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(FusionCardMonsterClick);

void FusionCardMonsterClick::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfObj, kuangAnim, lockIcon);
}

const CardPtr& FusionCardMonsterClick::GetSelfMonsterInfo() const {
    return CardOf(*selfObj);
}

void FusionCardMonsterClick::SettingKuangAnimState(bool shown) {
    kuangAnim->SetActive(shown);
}

void FusionCardMonsterClick::SettingLockIconState(bool shown) {
    lockIcon->SetActive(shown);
}

void FusionCardMonsterClick::OpenCardDetailsPanel() {
    OpenCardDetails(GetSelfMonsterInfo());
}

void FusionCardMonsterClick::OnPress() {
    curClickCard = selfObj;
    const bool inGrid = LiesInList(*selfObj);
    const bool slotWaits = !clickOneCard && clickOneCardParent;

    if (clickOneCard.Get() == selfObj.Get()) {
        Log::Info("两次点击的卡牌相同");
    } else if (slotWaits && inGrid) {
        CentreIn(*selfObj, *clickOneCardParent);
        // A parent without a picked tile can only come from a pressed empty slot, since Pick sets
        // both together.
        FinishMove();
    } else if (clickOneCard && LiesInList(*clickOneCard) != inGrid) {
        // Only a grid tile and a slot tile swap. Two tiles from the same side fall through to
        // Pick, which moves the pick to the newer one.
        SwapWithPick();
    } else {
        Pick();
    }
}

void FusionCardMonsterClick::Pick() {
    // Resetting comes first because it clears all four handles, including the ones set next.
    ResetClickEvent();
    clickOneCard = selfObj;
    clickOneCardParent = selfObj->Parent();
    SettingKuangAnimState(true);
    DelegateMgr::Instance().hideFusionCardParentBgKuangState();
    DelegateMgr::Instance().settingEmptyGridBtnState_FusionPanel(!LiesInList(*selfObj));
}

void FusionCardMonsterClick::SwapWithPick() {
    clickTwoCard = selfObj;
    // Both parents must be known before the first CentreIn, which changes this tile's parent.
    clickTwoCardParent = selfObj->Parent();
    CentreIn(*clickTwoCard, *clickOneCardParent);
    CentreIn(*clickOneCard, *clickTwoCardParent);
    FinishMove();
}

}  // namespace quorix
