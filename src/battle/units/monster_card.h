#pragma once

#include "battle/battle_types.h"
#include "battle/units/combat_numeric_box.h"
#include "battle/units/shield_manager.h"
#include "data/player/user_monster_info.h"
#include "engine/scene/game_object.h"

namespace quorix {

class Actor;
class Button;
class Image;
class MonsterBuffManager;
class MonsterSkillManager;
class Slider;
class SpriteFlicker;
class Text;
struct Sprite;

/// One card in a battle. Only `TakeDamage` kills: a unit that a skill's cost has brought to 0 HP fights on.
class MonsterCard : public Component {
public:
    /// A unit acts when its gauge passes this.
    static constexpr float kFullGauge = 100;

    // ---- Rules (monster_card.cpp)

    void SetBaseInfo(CardPtr monster, Actor& side, int position);
    /// Starts a new life with 1 HP and fresh attributes and skills; buffs and shields stay.
    void InitData();

    int MMID() const { return id; }
    const MonsterBaseInfo& Kind() const { return *Info->BaseInfo(); }
    OwnerType Side() const;
    bool IsDie() const { return isDie; }

    float CurBlood() const { return curBlood; }
    /// Raises `HpChange` first, then stores at least 0.
    void SetCurBlood(float value);
    /// The HP that is left, and that is lost, in percent of the maximum.
    int GetCurBoolFixed() const;
    int GetLossBoolFixed() const { return 100 - GetCurBoolFixed(); }
    /// `IgnoreDefFixed` is the share of the defence that does not count, from 0 to 1.
    void TakeDamage(float damage, float IgnoreDefFixed, AllEnum::DamageType type);
    void Cure(float value);

    /// Gauge points a second.
    float ActionRate() const { return static_cast<float>(combatNum.Speed.Value); }
    float CurActionValue() const { return curActionValue; }
    /// Ignored while the gauge is frozen.
    void SetCurActionValue(float value);

    void PrintCombatBox() const;

    /// 1 to 3 are the front row, 4 to 6 the back row.
    int CardIndex = 0;
    Actor* owner = nullptr;
    CardPtr Info;
    CombatNumericBox combatNum;
    ShieldManager shield;
    /// The unit that has taunted this one.
    MonsterCard* ForceTarget = nullptr;
    /// The targets of its last active skill.
    Units AttackTarget;
    bool LockSkill = false;
    bool LockBood = false;
    bool LockAction = false;
    bool isDie = false;
    MonsterSkillManager* SkillManager = nullptr;
    MonsterBuffManager* buffManager = nullptr;

    // ---- Looks (monster_card_view.cpp)

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Marks the unit for the length of its turn.
    void ShowActing(bool acting) const;
    void AttackState();
    void TakeDamageState();
    void DelayCloseFx();
    void UpdateShield();
    /// Flies the skill's icon to each target.
    void ShowSkills(const Units& targets, const Skill& skill) const;
    void ShowSkillAnim(const GameObject* target, const Skill& skill) const;
    void ShowPassiveAnim(const Skill& skill) const;
    void ShowMonsterDetal();

    Handle<Button> ShowDetalBtn;
    /// One frame for each rarity, named after it.
    std::vector<Handle<GameObject>> RareFrme;
    Handle<GameObject> MainGo;
    Handle<GameObject> DieIconGo;
    Handle<Image> HeadIcon;
    Handle<Slider> HpSlider;
    /// The picture of that bar, and its sprite for each `OwnerType`.
    Handle<Image> hpFill;
    std::vector<const Sprite*> hpSprites;
    /// The bar that trails behind lost HP.
    Handle<Slider> HpSubEffect;
    Handle<Slider> ShieldSlider;
    Handle<Text> LvText;
    std::vector<Handle<GameObject>> actingMarks;
    Handle<GameObject> AttackFX;
    Handle<GameObject> TakeDamageFX;
    Handle<SpriteFlicker> Flicker;

private:
    void Die();
    void ShowCard();
    void ShowLife();
    void ShowNumber(float amount, AllEnum::DamageType type) const;
    void UpdateHpBars();
    Image* RaiseSkillIcon(const Skill& skill, float fadeOutAfter, float returnAfter) const;

    static inline Handle<GameObject> SkillParent;

    int id = 0;
    float curBlood = 0;
    float curActionValue = 0;
    float hpSliderValue = 0;
    bool isCloseFx = false;
    float isCloseFxTimer = 1;
};

}  // namespace quorix
