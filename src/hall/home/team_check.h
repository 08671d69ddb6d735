/// The check that the battle and the arena buttons make before they let a team fight.
#pragma once

#include <algorithm>
#include <span>

#include "framework/messages/message_factory.h"

namespace quorix {

inline bool HasCard(std::span<const int> team) {
    return std::ranges::any_of(team, [](int cardId) { return cardId != 0; });
}

/// Tells the player when the team is empty.
inline bool CheckTeam(std::span<const int> team) {
    if (HasCard(team)) return true;
    ShowRedToast("尚未设置 出战队伍");
    return false;
}

}  // namespace quorix
