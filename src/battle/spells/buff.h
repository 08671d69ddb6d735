#pragma once

#include "battle/battle_types.h"
#include "data/design/buff_info.h"
#include "engine/core/event.h"

namespace quorix {

namespace SpellSystem {
class IModifier;
}

/// One running buff: a clock and a count of layers. What it does is up to the modifiers that listen to it.
class Buff {
public:
    static constexpr float kPermanent = -1;

    Buff(MonsterCard& attacker, MonsterCard& target, const BuffInfo& info, SkillPtr placingSkill);
    ~Buff();

    void StartBuff();
    void CloseBuff() const { OnFinsh(); }
    void OnTick(float delayTime);
    /// The periodic effect. Of a `Once` buff only the first one acts.
    void CallBack();
    void AddLayer();
    /// Dropping the last layer finishes the buff and raises no event.
    void SubLayer();
    void ResterTime() { _CurTime = 0; }

    int GetLimit() const { return _Limit; }
    float GetPersistentTime() const { return PersistentTime; }
    float GetCurTime() const { return _CurTime; }
    bool IsStackable() const;

    /// A finished buff is removed by its unit's next tick.
    bool IsFinsh = false;
    const BuffInfo& Info;
    SkillPtr skill;
    bool isVilad = false;
    MonsterCard* Target;
    MonsterCard* Attacker;
    /// All the targets that it was deployed to; its follow-up buffs start from these.
    Units spellTarget;
    AllEnum::BuffOverlap BuffOverlap;
    AllEnum::BuffCalculateType BuffCalculate;
    AllEnum::BuffShutDownType BuffShutDownType;
    int MaxLimit;
    /// The chance to land, in percent.
    float Prop = 0;
    float PersistentTime = 0;
    float CallFrequency;

    Event<void()> OnStart;
    Event<void()> OnFinsh;
    Event<void()> OnAddLayer;
    Event<void()> OnSubLayer;
    Event<void(Buff&)> OnCallBackParam;
    Event<void(Buff&, int)> OnCallBackParamIndex;
    Event<void()> OnCallBack;
    Event<void(int)> OnCallBackIndex;

    std::vector<std::unique_ptr<SpellSystem::IModifier>> modifiers;

private:
    void EndPeriod();

    int _Limit = 1;
    float _CurTime = 0;
    float _curCallFrequency = 0;
    int index = 0;
};

}  // namespace quorix
