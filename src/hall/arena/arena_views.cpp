/*
 * Returns team tiles to their pool and turns a score, received as text, into a rank icon.
 */
#include "hall/arena/arena_views.h"

#include "data/rules/game_data.h"
#include "engine/core/text.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

void EmptySlots(const TeamSlots& slots) {
    for (GameObject* slot : slots) PoolMgr::Instance().ReuseChildren(slot);
}

const Sprite* RankIconFor(std::string_view score, std::span<const Sprite* const> icons) {
    const std::optional<int> points = TryParseInt(score);
    if (!points) return nullptr;
    const int head = GameData::FromRankScoreGetHead(*points);
    // With five icons, a head of 4 gives the last one and a head of 5 gives null.
    return head < std::ssize(icons) ? icons[head] : nullptr;
}

}  // namespace quorix
