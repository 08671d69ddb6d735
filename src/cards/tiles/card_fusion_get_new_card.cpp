/*
 * Shows the fused card, then fires the events that rebuild the two card lists.
 */
#include "cards/tiles/card_fusion_get_new_card.h"

#include "data/views/open_card_details.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(CardFusionGetNewCard);

void CardFusionGetNewCard::InitInfo(CardPtr card) {
    if (!card) return;
    // The ID is taken first, because the card is moved into the base call below.
    monsterID = std::to_string(card->ID);
    CardTile::InitInfo(std::move(card));
    DelegateMgr::Instance().refreshCardShow_FusionPanel(0);
    DelegateMgr::Instance().upLevelSuccessRefreshCardShow(0);
}

void CardFusionGetNewCard::OpenCardDetailsPanel() {
    OpenCardDetails(selfInfo);
}

}  // namespace quorix
