#include "cards/teams/team_selection.h"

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
}

}  // namespace quorix
