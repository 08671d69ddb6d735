/*
 * Handles the presses on a fusion slot. An empty slot takes the picked tile, or else stores itself
 * as clickOneCardParent, and the next grid tile pressed moves into it.
 */
#include "cards/fusion/fusion_card_holder_click.h"

#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace quorix {

QUORIX_COMPONENT(FusionCardHolderClick);

void FusionCardHolderClick::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, kuangBg, selfKuangBg);
}

void FusionCardHolderClick::OnPointerDown(const PointerEvent&) {
    if (!Input::PointerWentDown()) return;
    SettingKuangBgState();
    selfKuangBg->SetActive(true);
    // An occupied slot lights its frame but neither takes a tile nor waits.
    if (HaveIsFusionCard()) return;

    if (clickOneCard) {
        CentreIn(*clickOneCard, *Owner());
        FinishMove();
    } else {
        clickOneCardParent = Owner();
    }
}

void FusionCardHolderClick::SettingKuangBgState() {
    for (GameObject* frame : kuangBg) frame->SetActive(false);
}

}  // namespace quorix
