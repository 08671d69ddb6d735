#include "data/views/card_hold.h"

#include "data/views/card_tile.h"
#include "data/views/open_card_details.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"

namespace quorix {

void CardHold::OnPointerDown(const PointerEvent&) {
    hold_.Release();
    if (Input::PointerWentDown()) hold_.Press();
}

void CardHold::OnUpdate() {
    if (hold_.Tick()) OpenCardDetailsPanel();
}

void CardHold::OpenCardDetailsPanel() {
    const Handle<CardTile> tile = Owner()->GetComponentInParent<CardTile>();
    if (tile->selfInfo) OpenCardDetails(tile->selfInfo);
}

}  // namespace quorix
