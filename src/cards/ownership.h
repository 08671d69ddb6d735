#pragma once

#include "data/player/save_data.h"

namespace quorix {

/// Whether this very card is in the collection. Its identifier cannot tell, since identifiers are reused.
inline bool IsOwned(const CardPtr& card) {
    return card && card->ID != 0 && SaveData::Cards().GetMonsterInfoFromID(card->ID) == card;
}

}  // namespace quorix
