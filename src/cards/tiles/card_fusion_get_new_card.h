#pragma once

#include <string>

#include "data/views/card_tile.h"
#include "framework/widgets/holdable.h"

namespace quorix {

/// The card that a fusion made. Holding it opens its details.
class CardFusionGetNewCard : public Holdable<CardTile> {
public:
    static constexpr float mousePressCdTime = 1;

    CardFusionGetNewCard() : Holdable(mousePressCdTime) {}

    /// Also has the fusion grid and the team editor's list rebuilt, so that they hold the card.
    void InitInfo(CardPtr card) override;
    void OpenCardDetailsPanel();

    std::string monsterID;

private:
    void OnLongPress() override { OpenCardDetailsPanel(); }
};

}  // namespace quorix
