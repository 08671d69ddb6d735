/// Alternatives that a layout holds side by side, each named after what it stands for: a rarity, a rating.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace quorix {

/// Shows the objects called `name` and hides the others.
inline void ShowNamed(const std::vector<Handle<GameObject>>& choices, std::string_view name) {
    for (const auto& choice : choices) choice->SetActive(choice->Name() == name);
}

inline void ShowNamedChild(const GameObject* parent, std::string_view name) {
    for (GameObject* child : parent->Children()) child->SetActive(child->Name() == name);
}

}  // namespace quorix
