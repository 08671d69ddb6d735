/*
 * Draws text by giving each character its own child slot and sprite.
 */
#include "framework/widgets/digit_row.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "framework/const_data.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {

void ShowDigits(GameObject* row, std::string_view text, int firstSlot) {
    for (int index = firstSlot; index < row->ChildCount(); ++index) {
        GameObject* slot = row->Child(index);
        const auto position = static_cast<size_t>(index - firstSlot);
        // With "42", `firstSlot` 1 and four children, slots 1 and 2 show, slot 3 is hidden and
        // slot 0 stays untouched.
        slot->SetActive(position < text.size());
        if (position >= text.size()) continue;

        const Handle<Image> image = slot->GetComponentInChildren<Image>(true);
        // A character without a sprite leaves the slot visible with its former image.
        if (const Sprite* sprite = SaveLoadSprites::Character(text[position])) image->SetSprite(sprite);
    }
}

void ShowGold(GameObject* row, std::int64_t gold) {
    // Capping before the conversion also bounds how many slots the row can need.
    const std::string text = std::to_string(std::min(gold, ConstData::goldMax));
    while (row->ChildCount() < std::ssize(text)) MyTool::TakeFromPool(GameObjName::goldNum, row);
    ShowDigits(row, text);
}

}  // namespace quorix
