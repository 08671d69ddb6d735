/// How an egg looks on every screen. It sits on the root of the layout "Parts/EggPicture".
#pragma once

#include <string_view>
#include <vector>

#include "data/player/user_egg_info.h"
#include "engine/scene/component.h"

namespace quorix {

class EggPicture : public Component {
public:
    void Bind(Fields& fields) override;

    /// The shell of that rarity.
    void ShowRarity(std::string_view rare, Color tint = Color::White());
    /// The egg's shell, tinted by its rolls.
    void ShowEgg(const UserEggInfo& egg);
    void SetTint(Color tint);
    void ShowCrack(bool shown);

    /// Images named after the rarities.
    std::vector<Handle<GameObject>> Rarity;
    Handle<GameObject> glaze;
    Handle<GameObject> crack;
};

}  // namespace quorix
