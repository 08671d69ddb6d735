/*
 * Holding opens the card of the tile on or above this object; where there is no tile, nothing
 * opens.
 */
#include "data/views/card_hold.h"

#include "data/views/card_tile.h"
#include "data/views/open_card_details.h"
#include "engine/scene/game_object.h"

namespace quorix {

void CardHold::OpenCardDetailsPanel() {
    if (const auto* tile = Owner()->GetComponentInParent<CardTile>()) OpenCardDetails(tile->selfInfo);
}

}  // namespace quorix
