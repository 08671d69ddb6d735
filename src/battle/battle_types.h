/// The small types that all parts of the battle share.
#pragma once

#include <memory>
#include <vector>

#include "framework/all_enum.h"

namespace quorix {

class Buff;
class MonsterCard;
class Skill;

/// Plain pointers are safe inside one battle: its units are all destroyed together, with their buffs,
/// skills and routines.
using Units = std::vector<MonsterCard*>;
/// Shared, because a buff keeps the skill that placed it through its caster's revival.
using SkillPtr = std::shared_ptr<Skill>;
using BuffPtr = std::shared_ptr<Buff>;

/// The gauges run only in `START`. `NULL_` is the set-up and the wait before the result.
enum class TurnState { NULL_, START, PLAYERTURN, ENEMYTURN, WON, LOST };
/// The value is the time scale.
enum class GameSpeedType { One = 1, Double = 2, Four = 4 };
enum class TimeMode { Normal, Timing };
enum class GameState { Start, Pause };

QUORIX_ENUM(OwnerType, Player = 0, Enemy = 1)
constexpr std::string_view EnumNames(OwnerType) {
    return "Player, Enemy";
}

struct BattleData {
    static constexpr GameSpeedType DefaultSpeed = GameSpeedType::One;
};

/// Numbers sides and units through the whole run.
class IDFactory {
public:
    static int GetUniqueID() { return ++Count; }
    static void ResetIDs() { Count = 0; }

    static inline int Count = 0;
};

}  // namespace quorix
