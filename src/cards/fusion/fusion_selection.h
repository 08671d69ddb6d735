/// What the player has picked so far on the fusion screen. The screen and its press handlers share it.
#pragma once

#include "engine/scene/game_object.h"

namespace quorix {

/// Inherited by CardFusionPanel.
struct FusionSelection {
    /// The first tile picked and its container. A container without a tile is a slot that waits for a card.
    static inline Handle<GameObject> clickOneCard, clickOneCardParent;
    /// The other tile of a swap.
    static inline Handle<GameObject> clickTwoCard, clickTwoCardParent;
    /// The tile pressed last.
    static inline Handle<GameObject> curClickCard;

    /// Forgets both picks and takes the frames off their tiles.
    static void ResetClickEvent();

protected:
    static void CentreIn(GameObject& tile, GameObject& container);
    /// Tells the screen that tiles have changed places.
    static void FinishMove();
};

}  // namespace quorix
