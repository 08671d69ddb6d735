/*
 * Shows a text banner with an optional skill icon. Show sets the text and the background and
 * activates the object, while SetSkill changes the icon alone, so an earlier icon stays until
 * SetSkill is called again.
 */
#include "battle/screens/action_dialog.h"

#include "battle/spells/skill.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/text.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {

QUORIX_COMPONENT(ActionDialog);

void ActionDialog::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, bg, enemyMat, playerMat, SkTxt, icon);
}

void ActionDialog::Show(const std::string& value, TurnState state) {
    // A state other than these two keeps the material of the previous call.
    if (state == TurnState::ENEMYTURN) bg->SetMaterial(enemyMat);
    if (state == TurnState::PLAYERTURN) bg->SetMaterial(playerMat);
    SkTxt->SetText(value);
    Owner()->SetActive(true);
}

void ActionDialog::SetSkill(const Skill* skill) const {
    icon->Owner()->SetActive(skill != nullptr);
    if (skill) icon->SetSprite(SaveLoadSprites::SpellIcon(skill->ID));
}

void ActionDialog::Hide() {
    Owner()->SetActive(false);
}

}  // namespace quorix
