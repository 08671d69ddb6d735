/*
 * Keeps one card and passes its looks on to the face. InitInfo stores the card, and the later
 * refreshes fall back on it when they are given none.
 */
#include "data/views/card_tile.h"

#include "engine/scene/fields.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

void CardTile::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, face);
}

void CardTile::InitInfo(CardPtr card) {
    // Checked before anything changes, so a rejected card leaves the earlier one stored and on
    // show.
    if (!card || !card->BaseInfo()) return;
    selfInfo = std::move(card);
    Rare = selfInfo->BaseInfo()->rare;
    face->ShowCard(*selfInfo);
    face->ShowSelected(false);
}

void CardTile::SettingBgIcon(const MonsterBaseInfo& kind) {
    ShowNamed(face->Bgs, kind.rare);
}

void CardTile::SettingFlamesIcon(const MonsterBaseInfo& kind) {
    ShowNamed(face->Flames, kind.rare);
}

void CardTile::SettingRarity(const MonsterBaseInfo& kind) {
    ShowNamed(face->Rarity, kind.rare);
}

void CardTile::SettingLockIconState(const UserMonsterInfo* card) {
    if (!card) card = selfInfo.get();
    if (!card) return;
    face->ShowLock(card->LOCK == 1);
    SettingNewIconState(*card);
}

void CardTile::SettingNewIconState(const UserMonsterInfo& card) {
    face->ShowBadgeOrLevel(card);
    // ShowBadgeOrLevel has just set the digits of the card passed in, which may be another one;
    // this puts back those of the tile's own.
    RefreshLevelShow();
}

void CardTile::RefreshLevelShow() {
    if (selfInfo) face->SetLevel(selfInfo->GetLevel());
}

}  // namespace quorix
