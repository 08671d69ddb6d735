/// Numbers drawn with the sprites of the number sheet, one child of a row per character.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorix {

class GameObject;

/// Shows digits and the signs "-+/:" on the children of `row` from `firstSlot` on, and hides those left over.
/// A slot's image is on it or below it. Characters that find no slot are not drawn.
void ShowDigits(GameObject* row, std::string_view text, int firstSlot = 0);

/// An amount of gold, capped at `ConstData::goldMax`. Missing slots come from the pool, so the row needs a
/// `RowLayout`.
void ShowGold(GameObject* row, std::int64_t gold);

}  // namespace quorix
