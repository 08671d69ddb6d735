/// What the arena and the ranking show alike: a team's tiles in their slots, and the icon of a score.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace quorix {

class GameObject;
struct Sprite;

/// One object for each place of a team. A slot has no child but its tile.
using TeamSlots = std::vector<Handle<GameObject>>;

/// Returns the tiles to the pool.
void EmptySlots(const TeamSlots& slots);

/// One of `icons`, which run from the lowest band up. Null when the score is no number or has no icon.
const Sprite* RankIconFor(std::string_view score, std::span<const Sprite* const> icons);

}  // namespace quorix
