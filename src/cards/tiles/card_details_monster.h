#pragma once

#include "data/views/card_tile.h"

namespace quorix {

/// The portrait of the card details screen: picture and rarity, without any mark.
class CardDetailsMonster : public CardTile {
public:
    void InitInfo(CardPtr card) override;
    /// For a monster that the player does not own; `selfInfo` stays as it was.
    void InitInfo(const MonsterBaseInfo& design);
    const MonsterBaseInfo* GetSelfBaseInfo() const { return selfBaseInfo; }

    const MonsterBaseInfo* selfBaseInfo = nullptr;

private:
    void ShowKind(const MonsterBaseInfo& kind);
};

}  // namespace quorix
