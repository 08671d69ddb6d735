/// Numbers drawn with the sprites of the number sheet, one child of a row per character.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorix {

class GameObject;

/// Shows digits and the signs "-+/:" on the images of `row`'s first children and hides the other children.
/// Missing children come from the pool as `objName`; a layout group on the row arranges them.
void ShowDigits(GameObject* row, std::string_view text, const char* objName = "GoldNum");

/// `ShowDigits` for an amount of gold, capped at `ConstData::goldMax`.
void ShowGold(GameObject* row, std::int64_t gold);

}  // namespace quorix
