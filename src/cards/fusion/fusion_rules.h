/// When two cards fuse, and what the fusion does to the player's collection.
#pragma once

#include <string>
#include <vector>

#include "data/player/user_monster_info.h"

namespace quorix {

/// The rules, in the order in which they are tried.
enum class FusionFault { None = 0, NotTwoCards = 1, MixedRarities = 2, Locked = 3, LevelTooLow = 4 };

FusionFault FindFusionFault(const std::vector<CardPtr>& cards);
/// What the player is told; empty without a fault.
std::string GetCardFusionFailTip(FusionFault fault);
/// The next rarity; the highest stays, and an unknown one gives the lowest.
std::string GetFusionNewCardType(const std::string& rarity);

/// Replaces the cards, in the store and on the server, by one of a random kind of that rarity. Returns it, or
/// null when the rarity has no kind.
CardPtr FuseCards(const std::vector<CardPtr>& cards, const std::string& newRarity);

}  // namespace quorix
