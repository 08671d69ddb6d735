/*
 * Draws an egg by choosing the shell and the glaze that are named after its rarity and colouring
 * the shell; the crack is switched separately.
 */
#include "data/views/egg_picture.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(EggPicture);

void EggPicture::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Rarity, glaze, crack);
}

void EggPicture::ShowRarity(std::string_view rare, Color tint) {
    ShowNamed(Rarity, rare);
    ShowNamedChild(glaze, rare);
    // Set on each call, so the default white clears the tint of an egg shown earlier.
    SetTint(tint);
}

void EggPicture::SetTint(Color tint) {
    for (const auto& shell : Rarity) shell->GetComponent<Image>()->SetColor(tint);
}

void EggPicture::ShowEgg(const UserEggInfo& egg) {
    // An egg of an unknown kind leaves the picture as it was.
    if (const EggBaseInfo* kind = egg.BaseInfo()) ShowRarity(kind->Rare, egg.Tint());
}

void EggPicture::ShowCrack(bool shown) {
    crack->SetActive(shown);
}

}  // namespace quorix
