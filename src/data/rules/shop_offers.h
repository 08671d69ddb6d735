/// What the shop offers, at which price, and the card that an offer gives.
#pragma once

#include <string>

#include "data/player/user_shop_info.h"

namespace quorix {

/// The price of a card of that rarity; 0 for an unknown one.
int CardPrice(const std::string& rarity);
/// A new offer of a random card or egg, in no store yet.
OfferPtr RollOffer(int slot);
/// A new card of what the offer holds, in no store yet. Null when its kind is unknown.
CardPtr MakeOfferedCard(const UserShopInfo& offer);

}  // namespace quorix
