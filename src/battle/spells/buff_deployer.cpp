/*
 * Turns buff identifiers into running buffs. Deploy finds the targets, builds one Buff for each,
 * rolls its chance and takes its price, and ConfigBuff then merges it into an existing buff or
 * wires up its modifiers and hands it to the target's manager. Follow-up buffs take the same path
 * with the caster, targets and skill of the old buff, while AddBuffToMonster goes straight to
 * ConfigBuff and so skips both roll and price.
 */
#include "battle/spells/buff_deployer.h"

#include "battle/spells/affect_target_factory.h"
#include "battle/spells/buff.h"
#include "battle/spells/modifier.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"
#include "data/design/static_data_root.h"
#include "engine/core/log.h"

namespace quorix {
namespace {

// A harm with a `Prop` of 60, an `EffectHit` of 20 and an `EffectDefense` of 30 lands at 50
// percent. For other tags the defense does not count, which leaves 80.
bool Lands(const Buff& buff) {
    const float chance = buff.Prop + static_cast<float>(buff.Attacker->combatNum.EffectHit.Value);
    switch (buff.Info.BuffTag) {
        case AllEnum::BuffTag::Null:
        case AllEnum::BuffTag::Buff: return RollPercent(Truncate(chance));
        case AllEnum::BuffTag::DeBuff:
            return RollPercent(
                Truncate(chance - static_cast<float>(buff.Target->combatNum.EffectDefense.Value)));
    }
    return false;
}

}  // namespace

void BuffDeployer::Deploy(MonsterCard& attacker, const Units& spellTargets,
                          const std::vector<std::string>& buffEvents, const SkillPtr& skill) const {
    for (const std::string& id : buffEvents) {
        const BuffInfo* info = StaticDataRoot::Instance().GetBuffData().GetInfoById(id);
        if (!info) {
            Log::Error("{} Buff ID 不存在", id);
            continue;
        }
        const Units targets = AffectTargetFactory::GetBuffTarget(attacker, spellTargets, info->SelectType);
        for (MonsterCard* target : targets) {
            if (!target) continue;
            const auto buff = std::make_shared<Buff>(attacker, *target, *info, skill);
            buff->spellTarget = targets;
            // The roll must come first, because BuffValid spends layers: a buff that misses costs
            // nothing. Both run once per target, so the price is also paid per target.
            if (Lands(*buff) && BuffValid(*buff)) ConfigBuff(buff);
        }
    }
}

void BuffDeployer::Deploy(const Buff& oldBuff, const std::vector<std::string>& buffEvents) const {
    Deploy(*oldBuff.Attacker, oldBuff.spellTarget, buffEvents, oldBuff.skill);
}

void BuffDeployer::AddBuffToMonster(const Buff& oldBuff, MonsterCard* target) const {
    if (!target) return;
    // Its time and chance are still worked out against the old target.
    const auto copy = std::make_shared<Buff>(*oldBuff.Attacker, *oldBuff.Target, oldBuff.Info, oldBuff.skill);
    // Has to happen before ConfigBuff, where the modifiers take their own copy of the `Target`
    // pointer.
    copy->Target = target;
    copy->spellTarget = {target};
    ConfigBuff(copy);
}

void BuffDeployer::ConfigBuff(const BuffPtr& buff) const {
    if (IsAdd(*buff)) return;
    // Modifiers must be subscribed before AddBuff, which raises `OnStart`; one added later would
    // miss that event.
    for (const ModifierInfo& info : buff->Info.Modifiers) {
        auto modifier = SpellSystem::BuffEventFactory::CreateModifier(info.ModiferType);
        if (modifier) buff->modifiers.emplace_back(std::move(modifier))->ConfigEvent(info, *buff);
    }
    buff->Target->buffManager->AddBuff(buff);
}

// On a match the new buff is dropped, and only the old one changes. With the rule `None` not even
// that happens.
bool BuffDeployer::IsAdd(const Buff& buff) const {
    const BuffPtr old = buff.Target->buffManager->GetBuff(buff.Info.ID);
    if (!old) return false;
    switch (buff.BuffOverlap) {
        case AllEnum::BuffOverlap::None: break;
        case AllEnum::BuffOverlap::ResterTime: old->ResterTime(); break;
        case AllEnum::BuffOverlap::ResterAndStackedLayer: old->ResterTime(); [[fallthrough]];
        case AllEnum::BuffOverlap::StackedLayer:
            old->AddLayer();
            // The icons listen for lost layers only, so a gained layer has to be shown by this
            // call.
            old->Target->buffManager->UpdateLayer();
            break;
        case AllEnum::BuffOverlap::Reset:
            old->ResterTime();
            old->OnFinsh();
            // Raised directly and not through CallBack, so the effect is applied again even when a
            // `Once` buff has already acted.
            old->OnCallBack();
            break;
    }
    return true;
}

bool BuffDeployer::BuffValid(const Buff& buff) const {
    const BuffValidCondiction& condition = buff.Info.ValidCondiction;
    if (condition.ValidType != AllEnum::BuffValidType::CostBuffLayer) {
        return condition.ValidType == AllEnum::BuffValidType::Null;
    }
    const BuffPtr spent = buff.Attacker->buffManager->GetBuff(condition.costBuffID);
    if (!spent) return false;
    // The full price is checked before any layer goes. With 3 layers, a price of 2 leaves 1, while
    // a price of 4 fails and leaves all 3.
    const bool affordable = spent->GetLimit() >= condition.costBuffIDCount;
    for (int layer = 0; affordable && layer < condition.costBuffIDCount; ++layer) spent->SubLayer();
    spent->Target->buffManager->UpdateLayer();
    return affordable;
}

}  // namespace quorix
