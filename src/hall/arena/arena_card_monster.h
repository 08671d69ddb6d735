/// The tile of an arena team. Its card may be another player's, so nothing about it can be changed.
#pragma once

#include "data/views/card_tile.h"
#include "framework/widgets/holdable.h"

namespace quorix {

class ArenaCardMonster : public CardTile {
public:
    /// A card of a kind that this version does not know gets neither portrait nor rarity.
    void InitInfo(CardPtr monsterInfo) override;
    /// Read-only. Does nothing for a card of an unknown kind.
    void OpenCardDetailsPanel() const;
};

/// Opens the details of the tile on or above its object when it is held.
class ArenaCardClickEvent : public Holdable<> {
protected:
    void OnLongPress() override;
};

}  // namespace quorix
