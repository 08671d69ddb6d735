/// Builds a battle in a line, from made-up fighters, so that a rule's test does not depend on the content.
#pragma once

#include <optional>
#include <vector>

#include "battle/flow/battle_system.h"
#include "battle/spells/buff.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/units/monster_card.h"
#include "data/design/skill_base_info.h"
#include "support/game/game_driver.h"

namespace quorix {

/// As a unit enters the battle. At speed 1 it does not act for a minute and a half.
struct Fighter {
    int hp = 1000;
    int attack = 100;
    int defence = 0;
    int speed = 1;
    int critRate = 0;
    int critDamage = 150;
    int effectHit = 0;
    int effectDefence = 0;
    /// Up to three, used in this order unless they are passive. Their identifiers are filled in.
    std::vector<SkillBaseInfo> skills = {};
};

/// In slot order; nothing leaves a slot empty.
using Side = std::vector<std::optional<Fighter>>;

inline void Kill(MonsterCard& unit) {
    unit.TakeDamage(1e6f, 1, AllEnum::DamageType::Spell);
}

class BattleRig : public GameDriver {
public:
    BattleRig();
    BattleRig(const Side& player, const Side& enemy) : BattleRig() { Start(player, enemy); }
    ~BattleRig();

    /// An arena match without an opponent to report to. The first form also runs through the set-up.
    void Start(const Side& player, const Side& enemy);
    void Start(const TeamCards& player, const TeamCards& enemy);

    static BattleSystem& Battle() { return BattleSystem::Instance(); }
    /// By position, 1 to 6.
    static MonsterCard& Player(int position = 1);
    static MonsterCard& Enemy(int position = 1);
    static bool IsOver();

    /// Gives the buff an identifier unless it has one, makes it known to the table and answers the
    /// identifier.
    static std::string Define(BuffInfo buff);
    /// Deploys a buff as the caster's first skill would, chance and overlap rule included.
    static void Place(const std::string& buffId, MonsterCard& caster, MonsterCard& target);
    /// Fills the unit's gauge and runs through its turn.
    void TakeTurn(MonsterCard& unit);
    /// Every roll from 1 to 100 comes out so.
    static void ForceRolls(int roll);
};

/// The card of a made-up kind.
CardPtr MakeCard(const Fighter& fighter);
/// A card of the game that uses all three of its skills.
CardPtr MakeCard(int monsterKind, int level);
void UseAllSkills(UserMonsterInfo& card);

}  // namespace quorix
