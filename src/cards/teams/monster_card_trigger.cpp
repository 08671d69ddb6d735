/*
 * Switches off the portrait of a list tile that enters the zone and switches it on again when it
 * leaves. Colliders without the card tag are ignored.
 */
#include "cards/teams/monster_card_trigger.h"

#include "cards/list/card_list_panel.h"
#include "engine/ui/image.h"
#include "framework/resources/object_names.h"

namespace quorix {

QUORIX_COMPONENT(MonsterCardTrigger);

namespace {

Image* PortraitOf(const Collider2D& collider) {
    const GameObject* object = collider.Owner();
    return object->Tag() == GameObjTag::cardMonster ? object->GetComponent<Image>() : nullptr;
}

}  // namespace

void MonsterCardTrigger::OnTriggerEnter(Collider2D& other) {
    Image* portrait = PortraitOf(other);
    if (!portrait) return;
    // The upper zone lies over the team's slots.
    const CardTile* tile = other.Owner()->GetComponentInParent<CardTile>();
    if (tile && LiesInList(*tile->Owner())) portrait->SetEnabled(false);
}

void MonsterCardTrigger::OnTriggerExit(Collider2D& other) {
    // Unlike on entry, the tile's place is not checked: it may have left the list since, and its
    // portrait must still come back.
    if (Image* portrait = PortraitOf(other)) portrait->SetEnabled(true);
}

}  // namespace quorix
