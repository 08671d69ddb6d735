/*
 * Registers the two tile kinds and gives the fusion tile its team warning.
 */
#include "cards/tiles/card_monster.h"

#include "data/rules/game_data.h"
#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(CardMonster);
QUORIX_COMPONENT(FusionCardMonster);

void FusionCardMonster::Bind(Fields& fields) {
    CardTile::Bind(fields);
    QUORIX_FIELDS(fields, TeamIsEmpty);
}

void FusionCardMonster::InitInfo(CardPtr card) {
    CardTile::InitInfo(std::move(card));
    // The test uses selfInfo because card has been moved from by now.
    TeamIsEmpty->SetActive(selfInfo && GameData::GetCardIsTeam(*selfInfo));
}

}  // namespace quorix
