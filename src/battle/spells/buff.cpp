/*
 * Runs the life of one buff. StartBuff raises `OnStart`, each OnTick advances the clock and may
 * fire the effect through CallBack, and the end of a period either drops a layer or marks the buff
 * finished. `IsFinsh` is only a mark; the owner of the buff has to remove it and call CloseBuff,
 * which raises `OnFinsh`.
 */
#include "battle/spells/buff.h"

#include "battle/spells/modifier.h"
#include "battle/spells/value_source_factory.h"
#include "battle/units/monster_card.h"
#include "engine/core/log.h"

namespace quorix {

Buff::Buff(MonsterCard& attacker, MonsterCard& target, const BuffInfo& info, SkillPtr placingSkill)
    : Info(info),
      skill(std::move(placingSkill)),
      Target(&target),
      Attacker(&attacker),
      BuffOverlap(info.BuffOverlap),
      BuffCalculate(info.BuffCalculate),
      BuffShutDownType(info.BuffShutDownType),
      MaxLimit(info.MaxLimit),
      CallFrequency(info.CallFrequency) {
    PersistentTime = SpellSystem::ValueSourceFactory::GetBuffTime(*this);
    Prop = SpellSystem::ValueSourceFactory::GetBuffProp(*this);
}

Buff::~Buff() = default;

bool Buff::IsStackable() const {
    return BuffOverlap == AllEnum::BuffOverlap::StackedLayer ||
           BuffOverlap == AllEnum::BuffOverlap::ResterAndStackedLayer;
}

void Buff::StartBuff() {
    IsFinsh = false;
    OnStart();
}

void Buff::OnTick(float delayTime) {
    if (PersistentTime == kPermanent) return CallBack();
    _CurTime += delayTime;
    // Tested before the frequency, so the period closes with a CallBack even in mid-interval. A
    // buff with a time of 0 ends on its first tick.
    if (_CurTime >= PersistentTime) return EndPeriod();
    if (CallFrequency > 0) {
        _curCallFrequency += delayTime;
        // With a frequency of 2 and ticks of 0.75, the effect fires on the third tick, at 2.25,
        // and counting restarts from 0.
        if (_curCallFrequency < CallFrequency) return;
        _curCallFrequency = 0;
    }
    CallBack();
}

void Buff::EndPeriod() {
    CallBack();
    if (BuffShutDownType == AllEnum::BuffShutDownType::Layer) {
        SubLayer();
        // A buff of 5 seconds with 3 layers therefore lasts three periods, 15 seconds in all.
        if (_Limit > 0) {
            _CurTime = _curCallFrequency = 0;
            return;
        }
    }
    IsFinsh = true;
}

void Buff::CallBack() {
    // The first call makes `index` 1 and passes. Later ones are held at 2, so the counter cannot
    // grow without limit.
    if (++index >= 2 && BuffCalculate == AllEnum::BuffCalculateType::Once) {
        index = 2;
        return;
    }
    Log::Info("执行回调 : {} 的 {} 执行了Buff=> {} ,Index == {}", EnumUtils::GetName(Target->Side()),
              Target->Kind().name, Info.Desc, index);
    OnCallBack();
    OnCallBackIndex(index);
    OnCallBackParam(*this);
    OnCallBackParamIndex(*this, index);
}

void Buff::AddLayer() {
    if (++_Limit > MaxLimit) {
        _Limit = MaxLimit;
    } else {
        OnAddLayer();
    }
}

void Buff::SubLayer() {
    if (--_Limit > 0) return OnSubLayer();
    _Limit = 0;
    IsFinsh = true;
}

}  // namespace quorix
