/// The ways into the card details screen. They are here because the battle's screens use them too.
#pragma once

#include "data/player/user_monster_info.h"

namespace quorix {

enum class CardAccess { Operate, ViewOnly };

/// Does nothing without a card. To let the player page on, call GameData::SaveCardDetailsPageCards first.
void OpenCardDetails(CardPtr card, CardAccess access = CardAccess::Operate);
/// A kind of monster rather than a card. `kind` must be a record of the monster table.
void OpenMonsterPreview(const MonsterBaseInfo& kind);

}  // namespace quorix
