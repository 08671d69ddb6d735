#include "cards/teams/team_selection.h"

#include "data/views/card_tile.h"
#include "engine/ui/image.h"

namespace quorix {
namespace {
constexpr float kSlotTileScale = 1.5f;
}

void TeamSelection::ForgetPicks() {
    curDragCardOne = dragCardParentOne = curDragCardTwo = dragCardParentTwo = nullptr;
    clickTimes = 0;
}

void TeamSelection::HideFrame() {
    if (cardKuangAnimOne) cardKuangAnimOne->SetActive(false);
    cardKuangAnimOne = nullptr;
}

void PlaceInSlot(GameObject& tile, GameObject& slot) {
    tile.SetParent(&slot);
    tile.SetLocalPosition({});
    tile.SetLocalScale(kSlotTileScale);
    // A tile that was scrolled out of view never leaves its culling zone, which lies over the slots too.
    tile.GetComponent<CardTile>()->face->selfImage->SetEnabled(true);
}

}  // namespace quorix
