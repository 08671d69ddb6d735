#pragma once

#include <string>

#include "battle/battle_types.h"
#include "framework/singleton.h"

namespace quorix {

/// Places buffs: finds their targets, rolls their chance, and merges each into an older one of its kind or
/// starts it.
class BuffDeployer : public Singleton<BuffDeployer> {
public:
    /// `buffEvents` are buff identifiers; `spellTargets` are the targets of the skill.
    void Deploy(MonsterCard& attacker, const Units& spellTargets, const std::vector<std::string>& buffEvents,
                const SkillPtr& skill) const;
    /// The follow-up buffs of one that ends.
    void Deploy(const Buff& oldBuff, const std::vector<std::string>& buffEvents) const;
    /// Gives `target` a fresh copy of the buff, without a roll.
    void AddBuffToMonster(const Buff& oldBuff, MonsterCard* target) const;

    /// Puts a buff that has landed on its target.
    void ConfigBuff(const BuffPtr& buff) const;
    /// True when the target already has a buff of this kind, to which the overlap rule has now been applied.
    bool IsAdd(const Buff& buff) const;
    /// Whether the caster can pay the buff's price in layers of another, which it then does.
    bool BuffValid(const Buff& buff) const;
};

}  // namespace quorix
