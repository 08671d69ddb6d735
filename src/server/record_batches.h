/// Applies a batch of changes to the text of a stored list. Each returns the new text or throws BadRequest,
/// so a batch applies whole or not at all. An empty stored text is an empty list.
#pragma once

#include <string>
#include <string_view>

namespace quorix::server {

/// Code "1" adds a card, "2" replaces the card with its ID and "3" removes it. Adding and removing may be
/// sent twice without harm; replacing a card that the page does not hold is refused.
std::string ApplyCardBatch(std::string_view page, std::string_view cards, std::string_view codes);

/// Each offer takes the place of the stored one with its ID, or is appended.
std::string ApplyShopBatch(std::string_view shop, std::string_view offers);

}  // namespace quorix::server
