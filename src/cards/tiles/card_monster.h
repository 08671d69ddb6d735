#pragma once

#include "data/views/card_tile.h"

namespace quorix {

/// A card in the team editor's list or in one of its slots.
class CardMonster : public CardTile {};

/// A card in the fusion grid or in a fusion slot. It warns of a card that stands in any team.
class FusionCardMonster : public CardTile {
public:
    void Bind(Fields& fields) override;
    void InitInfo(CardPtr card) override;

    Handle<GameObject> TeamIsEmpty;
};

}  // namespace quorix
