/// How a sensible player sets up a team, and teams drawn by lot.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/player/arena_records.h"

namespace quorix::balance {

inline constexpr std::array kRarities{ConstData::cardN, ConstData::cardR, ConstData::cardSR,
                                      ConstData::cardSSR};

using Kinds = std::vector<const MonsterBaseInfo*>;
using KindTest = bool (*)(const MonsterBaseInfo&);

// The records name no roles, so these go by what a player sees: the ratings and the skills.
bool IsHealer(const MonsterBaseInfo& kind);
bool IsTank(const MonsterBaseInfo& kind);

/// Skills by position, 0 to 2. A passive one gives way to the first.
using SkillOrder = std::array<int, 3>;
inline constexpr SkillOrder kFirstSkillOnly{0, 0, 0};
inline constexpr SkillOrder kUsualOrder{0, 1, 0};

/// Puts the sturdiest of up to six cards in front. Each slot starts one place further into the order, which
/// spreads the team's mana.
TeamCards LineUp(std::vector<CardPtr> cards, SkillOrder order = kUsualOrder);

/// Takes that many kinds out of the pool; with `wanted`, only such as pass it.
Kinds DrawKinds(Kinds& pool, int count, KindTest wanted = nullptr);
/// Six kinds of the pool, a tank and a healer among them.
Kinds DrawRoundedTeam(Kinds pool);
/// Rolled cards with the skill levels that go with their level.
std::vector<CardPtr> MakeCards(const Kinds& kinds, int level);

}  // namespace quorix::balance
