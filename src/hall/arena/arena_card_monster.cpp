/*
 * Fills a tile of an arena team and opens its details on a long press. A card without base info
 * skips the usual filling in `CardTile` and is drawn by hand.
 */
#include "hall/arena/arena_card_monster.h"

#include "data/views/open_card_details.h"
#include "engine/ui/image.h"

namespace quorix {

QUORIX_COMPONENT(ArenaCardMonster);
QUORIX_COMPONENT(ArenaCardClickEvent);

void ArenaCardMonster::InitInfo(CardPtr monsterInfo) {
    if (!monsterInfo || monsterInfo->BaseInfo()) {
        CardTile::InitInfo(std::move(monsterInfo));
        return;
    }
    selfInfo = std::move(monsterInfo);
    // Tiles come from a pool, so the rarity of an earlier card may still be here.
    Rare.clear();
    face->ShowCard(*selfInfo);
    face->ShowRarity(Rare);
    face->selfImage->SetEnabled(false);
}

void ArenaCardMonster::OpenCardDetailsPanel() const {
    if (selfInfo && selfInfo->BaseInfo()) OpenCardDetails(selfInfo, CardAccess::ViewOnly);
}

void ArenaCardClickEvent::OnLongPress() {
    const Handle<ArenaCardMonster> tile = Owner()->GetComponentInParent<ArenaCardMonster>();
    tile->OpenCardDetailsPanel();
}

}  // namespace quorix
