/*
 * Draws one card: portrait, rarity, lock, and either the new badge or the level. ShowCard sets all
 * of these from a player's card, ShowKind just the portrait and rarity of a kind; the selection
 * frame and check mark are switched separately. The methods use the fields listed in Bind without
 * testing them, so binding has to come first.
 */
#include "data/views/card_face.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(CardFace);

void CardFace::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfImage, Bgs, Flames, Rarity, newIcon, lvObj, lockIcon, kuangAnim, checkIcon);
}

void CardFace::ShowKind(const MonsterBaseInfo& kind) {
    ShowPortrait(kind);
    ShowRarity(kind.rare);
}

void CardFace::ShowCard(const UserMonsterInfo& card) {
    // Without a kind the portrait and rarity stay as they were, while lock and level are still
    // updated.
    if (const MonsterBaseInfo* kind = card.BaseInfo()) ShowKind(*kind);
    ShowLock(card.LOCK == 1);
    ShowBadgeOrLevel(card);
}

void CardFace::ShowPortrait(const std::string& resPath) {
    const Sprite* portrait = SaveLoadSprites::MonsterIcon(resPath);
    if (!portrait) return;
    selfImage->SetSprite(portrait);
    // Without a sprite it would be drawn as a white square, so the layout has it switched off.
    selfImage->SetEnabled(true);
}

void CardFace::ShowRarity(std::string_view rare) {
    for (const auto* choices : {&Bgs, &Flames, &Rarity}) ShowNamed(*choices, rare);
}

void CardFace::ShowBadgeOrLevel(const UserMonsterInfo& card) {
    ShowNew(card.newIs == 1);
    ShowLevel(card.newIs != 1);
    // Set even while the badge hides it, so that a later ShowLevel(true) shows the right digits.
    SetLevel(card.GetLevel());
}

void CardFace::SetLevel(int level) {
    const std::string digits = std::to_string(level);
    // Child 0 is left alone and the digits start at child 1. Level 27 puts 2 in child 1 and 7 in
    // child 2 and hides the rest, which removes digits left over from a longer number.
    for (int child = 1; child < lvObj->ChildCount(); ++child) {
        GameObject* slot = lvObj->Child(child);
        const bool used = child <= std::ssize(digits);
        slot->SetActive(used);
        if (used) slot->GetComponent<Image>()->SetSprite(SaveLoadSprites::Character(digits[child - 1]));
    }
}

void CardFace::ShowNew(bool shown) {
    newIcon->SetActive(shown);
}

void CardFace::ShowLevel(bool shown) {
    lvObj->SetActive(shown);
}

void CardFace::ShowLock(bool shown) {
    lockIcon->SetActive(shown);
}

void CardFace::ShowSelected(bool shown) {
    kuangAnim->SetActive(shown);
}

void CardFace::ShowCheck(bool shown) {
    checkIcon->SetActive(shown);
}

}  // namespace quorix
