#pragma once

#include <span>
#include <string>

#include "battle/battle_types.h"
#include "engine/scene/component.h"

namespace quorix {

/// The skills of one unit: their order, costs and cool-downs, and the passives that answer events.
class MonsterSkillManager : public Component {
public:
    /// Passives that set each other off stop at this depth.
    static constexpr int kDeepestPassiveChain = 5;

    void OnCreate() override;
    void OnDestroy() override;

    /// Fresh skills, the order from its start, and one running timer for each timed passive.
    void OnInit(MonsterCard& card);
    void LoadMonsterSkill(MonsterCard& card);
    /// The identifiers among a card's order slots; "X" and anything unreadable is an empty slot.
    static std::vector<int> SetSkillOrder(std::span<const std::string> StrArray);

    /// The next skill of the order, paid for; null when it cannot be used. The order moves on either way.
    SkillPtr PrepareSkill() { return PrepareSkill(GetSkillByOrder()); }
    SkillPtr PrepareSkill(SkillPtr skill);
    SkillPtr GetSkillByOrder();
    /// Pays the cost in HP, which can be paid with the last drop.
    bool ExtraCost(const Skill& skill) const;
    static Routine ReleaseSkill(SkillPtr skill);

    /// Deploys, free of cost, every skill that answers the event, even for a dead unit.
    void PassiveEvent(AllEnum::PassiveEventType type);
    /// Deploys a skill as a passive if its mana can be paid.
    void PreparePassiveSkill(const SkillPtr& skill);

    /// The strength of the skill at that position; 0 when there is none.
    int SkillLevelNum(AllEnum::SkillPosType type) const;
    SkillPtr GetByID(int id) const;

    static Routine CountDownCoolTime(SkillPtr skill);
    static Routine CountDownPassive(SkillPtr skill);
    /// The end of a battle stops nothing here: the timers run until the unit is hidden or destroyed.
    void Release() {}

    std::vector<SkillPtr> skillList;
    std::vector<int> skillDeployerOrder;

private:
    bool CanUse(const Skill& skill) const;
    void PayMana(const SkillPtr& skill);

    MonsterCard* attacker = nullptr;
    int opActionTime = 0;
    size_t LastDeployerSkill = 0;
    std::vector<RoutineHandle> passiveTimers_;
};

}  // namespace quorix
