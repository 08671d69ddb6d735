/*
 * Shows a monster from an owned card or from its design alone, both through ShowKind.
 */
#include "cards/tiles/card_details_monster.h"

namespace quorix {

QUORIX_COMPONENT(CardDetailsMonster);

void CardDetailsMonster::InitInfo(CardPtr card) {
    // A card without a design changes nothing, so the previous portrait stays.
    if (!card || !card->BaseInfo()) return;
    selfInfo = std::move(card);
    ShowKind(*selfInfo->BaseInfo());
}

void CardDetailsMonster::InitInfo(const MonsterBaseInfo& design) {
    selfBaseInfo = &design;
    ShowKind(design);
}

void CardDetailsMonster::ShowKind(const MonsterBaseInfo& kind) {
    Rare = kind.rare;
    face->ShowKind(kind);
}

}  // namespace quorix
