/*
 * Runs one unit's skills: loads them from the design records, hands them out in a repeating order,
 * takes their cost, counts down cool-downs and sets off passives on events and timers. OnInit
 * comes first, because the other steps work on the attacker and the lists it fills. An active
 * skill passes through PrepareSkill, which checks and pays, and then ReleaseSkill, which checks
 * only for null before deploying. Passives go straight to SpellDeployer, whose hits can raise
 * further passive events here.
 */
#include "battle/spells/monster_skill_manager.h"

#include <algorithm>

#include "battle/flow/actor.h"
#include "battle/spells/skill.h"
#include "battle/spells/spell_deployer.h"
#include "battle/units/monster_card.h"
#include "data/design/static_data_root.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/events/event_center.h"

namespace quorix {
namespace {

/// Counts the passive events that are being answered within one another.
class PassiveChain {
public:
    // The count goes down in the destructor, so an early return from PassiveEvent cannot leave it
    // raised. Five nested events are answered and the sixth is dropped.
    PassiveChain() { ++depth_; }
    ~PassiveChain() { --depth_; }
    bool IsTooDeep() const { return depth_ > MonsterSkillManager::kDeepestPassiveChain; }

private:
    // Static, so one count covers every unit: two units whose passives keep setting each other off
    // add to the same chain.
    static inline int depth_ = 0;
};

}  // namespace

QUORIX_COMPONENT(MonsterSkillManager);

void MonsterSkillManager::OnCreate() {
    EventCenter::AddListener(EventCode::GAME_END, this, &MonsterSkillManager::Release);
}

void MonsterSkillManager::OnDestroy() {
    // Mirrors the registration in OnCreate, which handed the event centre a pointer to this
    // component.
    EventCenter::RemoveListener(EventCode::GAME_END, this, &MonsterSkillManager::Release);
}

void MonsterSkillManager::OnInit(MonsterCard& card) {
    attacker = &card;
    // The new order may be shorter than the last one, so the index must go back to 0 to stay
    // within it.
    LastDeployerSkill = 0;
    LoadMonsterSkill(card);

    // Each running timer holds its own skill and loops for ever. Unless it is stopped here, a
    // second OnInit would leave the previous life's passives firing beside the new ones.
    for (const RoutineHandle& timer : std::exchange(passiveTimers_, {})) timer.Stop();
    for (const SkillPtr& skill : skillList) {
        if (skill->Info.SkillType == AllEnum::SkillType::Passive &&
            skill->Info.PassiveEventType == AllEnum::PassiveEventType::OnTime) {
            passiveTimers_.push_back(StartCoroutine(CountDownPassive(skill)));
        }
    }
}

void MonsterSkillManager::LoadMonsterSkill(MonsterCard& card) {
    skillList.clear();
    // An id without a record is passed over, so the list may hold fewer than three skills.
    for (const int id : {card.Kind().skill1, card.Kind().skill2, card.Kind().skill3}) {
        const SkillBaseInfo* info = StaticDataRoot::Instance().GetSkillBaseData().GetInfoById(id);
        if (info) skillList.push_back(std::make_shared<Skill>(card, *info));
    }
    skillDeployerOrder = SetSkillOrder(card.Info->ALT);
}

std::vector<int> MonsterSkillManager::SetSkillOrder(std::span<const std::string> StrArray) {
    std::vector<int> order;
    for (const std::string& slot : StrArray) {
        if (const auto id = TryParseInt(slot)) order.push_back(*id);
    }
    return order;
}

SkillPtr MonsterSkillManager::GetSkillByOrder() {
    if (skillDeployerOrder.empty()) return nullptr;
    const int id = skillDeployerOrder[LastDeployerSkill];
    // The index moves on before the skill is looked up, so a skill that is still cooling down or
    // too dear uses up its turn. With three entries it runs 0, 1, 2, 0.
    LastDeployerSkill = (LastDeployerSkill + 1) % skillDeployerOrder.size();
    return GetByID(id);
}

SkillPtr MonsterSkillManager::PrepareSkill(SkillPtr skill) {
    if (!skill) {
        Log::Warning("skill == null");
        return nullptr;
    }
    if (CanUse(*skill)) {
        // CanUse has looked at mana and cool-down only. The HP cost is charged without a check of
        // the HP that is left.
        ExtraCost(*skill);
        PayMana(skill);
        return skill;
    }
    if (skill->CoolTimer > 0) Log::Warning("冷却还没结束 : {}", skill->CoolTimer);
    if (attacker->owner->Mp() < skill->Info.cost) Log::Warning("Mp不够 : {}", attacker->owner->Mp());
    return nullptr;
}

bool MonsterSkillManager::CanUse(const Skill& skill) const {
    return attacker->owner->Mp() >= skill.Info.cost && skill.CoolTimer <= 0;
}

void MonsterSkillManager::PayMana(const SkillPtr& skill) {
    // Mana belongs to the owner, so units with the same owner draw on one pool.
    attacker->owner->SetMp(attacker->owner->Mp() - skill->Info.cost);
    if (skill->Info.CoolTime > 0) StartCoroutine(CountDownCoolTime(skill));
}

bool MonsterSkillManager::ExtraCost(const Skill& skill) const {
    const float hp = attacker->CurBlood();
    const float change = skill.Info.extraConst.costValue / -100;
    // HpFixed takes its percentage from maximum HP, CurHpFixed from the HP that is left, so the
    // second shrinks as the unit weakens.
    if (skill.Info.extraConst.type == AllEnum::SkillExtraCostType::HpFixed) {
        attacker->SetCurBlood(hp + change * static_cast<float>(attacker->combatNum.Blood.Value));
    } else if (skill.Info.extraConst.type == AllEnum::SkillExtraCostType::CurHpFixed) {
        attacker->SetCurBlood(hp + hp * change);
    }
    return true;
}

Routine MonsterSkillManager::ReleaseSkill(SkillPtr skill) {
    if (!skill) {
        Log::Error("技能为空");
        co_return;
    }
    co_await SpellDeployer::Instance().DeploySkill(skill);
}

void MonsterSkillManager::PassiveEvent(AllEnum::PassiveEventType type) {
    const PassiveChain chain;
    if (chain.IsTooDeep()) return;
    // By index and by value: a passive may revive this very unit, which replaces its skills.
    for (size_t i = 0; i < skillList.size(); ++i) {
        if (skillList[i]->Info.PassiveEventType != type) continue;
        const SkillPtr skill = skillList[i];
        if (type == AllEnum::PassiveEventType::OnOpActionTime) {
            // With a threshold of 3, the first two actions only count; the third takes the 3 off
            // again and deploys the skill.
            if (++opActionTime < skill->Info.passiveOnEnemyActionTime) continue;
            opActionTime -= skill->Info.passiveOnEnemyActionTime;
        }
        SpellDeployer::Instance().DeplogyPassiveSkill(skill);
    }
}

void MonsterSkillManager::PreparePassiveSkill(const SkillPtr& skill) {
    if (!skill || !CanUse(*skill)) return;
    // Unlike PassiveEvent, this path respects the cool-down and starts a new one. The extra HP
    // cost is not taken.
    PayMana(skill);
    SpellDeployer::Instance().DeplogyPassiveSkill(skill);
}

int MonsterSkillManager::SkillLevelNum(AllEnum::SkillPosType type) const {
    // Positions count from 1. A position of 0 wraps round to the largest size_t, fails the bounds
    // test below and gives 0.
    const size_t index = static_cast<size_t>(type) - 1;
    return index < skillList.size() ? skillList[index]->GetSpellNum() : 0;
}

SkillPtr MonsterSkillManager::GetByID(int id) const {
    const auto found = std::ranges::find(skillList, id, &Skill::ID);
    return found == skillList.end() ? nullptr : *found;
}

Routine MonsterSkillManager::CountDownCoolTime(SkillPtr skill) {
    // A cool-down of 3 goes through 3, 2 and 1 with a second's wait at each, and the skill is
    // ready at 0.
    for (skill->CoolTimer = skill->Info.CoolTime; skill->CoolTimer > 0; skill->CoolTimer -= 1) {
        co_await WaitSeconds(1);
    }
}

Routine MonsterSkillManager::CountDownPassive(SkillPtr skill) {
    const auto period = static_cast<float>(skill->Info.passiveCountDown);
    while (true) {
        // The wait comes first, so nothing fires at the start. The loop has no end of its own and
        // must be stopped through its handle.
        co_await WaitSeconds(period);
        SpellDeployer::Instance().DeplogyPassiveSkill(skill);
    }
}

}  // namespace quorix
