#include "battle/screens/action_dialog.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/text.h"

namespace quorix {

QUORIX_COMPONENT(ActionDialog);

void ActionDialog::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, bg, enemyMat, playerMat, SkTxt);
}

void ActionDialog::Show(const std::string& value, TurnState state) {
    if (state == TurnState::ENEMYTURN) bg->SetMaterial(enemyMat);
    if (state == TurnState::PLAYERTURN) bg->SetMaterial(playerMat);
    SkTxt->SetText(value);
    Owner()->SetActive(true);
}

void ActionDialog::Hide() {
    Owner()->SetActive(false);
}

}  // namespace quorix
