/// What the player has picked so far in the team editor. The screen and its press handlers share it.
#pragma once

#include "engine/scene/game_object.h"

namespace quorix {

/// Inherited by CardRedactPanel.
struct TeamSelection {
    /// The first tile picked, and the list or slot that it was picked in.
    static inline Handle<GameObject> curDragCardOne, dragCardParentOne;
    /// The second. A container without a tile is an empty slot that waits for a card.
    static inline Handle<GameObject> curDragCardTwo, dragCardParentTwo;
    /// The frame that marks the first tile.
    static inline Handle<GameObject> cardKuangAnimOne;
    static inline int clickTimes = 0;

    /// For the floating card: no drag is under way; the card has been dragged out of its slot.
    static inline bool mouseIsUp = true;
    static inline bool cardIsLeave = false;

    /// Leaves the frame as it is.
    static void ForgetPicks();
    static void HideFrame();
};

/// Moves a tile into a team slot. Whatever is in the slot stays there.
void PlaceInSlot(GameObject& tile, GameObject& slot);

}  // namespace quorix
