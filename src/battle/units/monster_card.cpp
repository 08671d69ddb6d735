/*
 * Runs the life of one battle card: set-up, damage, healing and death. A hit is scaled by defence
 * and percentages, then drained by the shields, and only the rest reaches the HP; at 0 HP it leads
 * to `Die`. Hits and cures change HP through `SetCurBlood`, so that passives hear of them, and a
 * passive may re-enter these methods from there.
 */
#include "battle/units/monster_card.h"

#include "battle/flow/battle_system.h"
#include "battle/screens/combat_log.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/spells/monster_skill_manager.h"
#include "battle/units/arithmetic.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"

namespace quorix {
namespace {

/// The defence that halves damage.
constexpr float kHalvingDefence = 300;

}  // namespace

QUORIX_COMPONENT(MonsterCard);

void MonsterCard::SetBaseInfo(CardPtr monster, Actor& side, int position) {
    id = IDFactory::GetUniqueID();
    CardIndex = position;
    owner = &side;
    Info = std::move(monster);
    shield.owner = this;
    ShowCard();
    buffManager = Owner()->GetComponent<MonsterBuffManager>();
    SkillManager = Owner()->GetComponent<MonsterSkillManager>();
    InitData();
    // `InitData` leaves 1 HP; a unit that enters the battle gets the full maximum, as the `OnBorn`
    // passives left it.
    curBlood = static_cast<float>(combatNum.Blood.Value);
}

void MonsterCard::InitData() {
    LockSkill = LockBood = LockAction = isDie = false;
    ShowLife();
    UpdateShield();
    curBlood = 1;
    HpSlider->SetValueWithoutNotify(0);
    HpSubEffect->SetValueWithoutNotify(0);
    // Takes effect only because `LockAction` was cleared above.
    SetCurActionValue(0);
    buffManager->OnInit(*this);
    SkillManager->OnInit(*this);
    // Replaces the whole box, so amounts added before this line are lost; `OnBorn` has to come
    // after it.
    combatNum = CombatNumericBox(*Info);
    SkillManager->PassiveEvent(AllEnum::PassiveEventType::OnBorn);
}

OwnerType MonsterCard::Side() const {
    return owner->type;
}

void MonsterCard::SetCurBlood(float value) {
    SkillManager->PassiveEvent(AllEnum::PassiveEventType::HpChange);
    curBlood = value > 0 ? value : 0;
}

int MonsterCard::GetCurBoolFixed() const {
    const int maximum = combatNum.Blood.Value;
    // 1 HP of 5000 gives 0, so 0 percent does not mean dead.
    return maximum == 0 ? 0 : Truncate(curBlood / static_cast<float>(maximum) * 100);
}

void MonsterCard::SetCurActionValue(float value) {
    // The upper bound is 101, since a gauge held at 100 would never pass `kFullGauge`.
    if (!LockAction) curActionValue = std::clamp(value, 0.0f, kFullGauge + 1);
}

void MonsterCard::TakeDamage(float damage, float IgnoreDefFixed, AllEnum::DamageType type) {
    if (isDie) return Log::Warning("Monster Is Die");
    if (LockBood) return;
    TakeDamageState();

    // Damage 900 against defence 300, half of it ignored: 300 / 450 leaves 600, a `DamageDel` of
    // 20 makes 480 and a `BeHarmed` of 50 makes 720.
    const float defence = (1 - IgnoreDefFixed) * static_cast<float>(combatNum.Defence.Value);
    float taken = kHalvingDefence / (kHalvingDefence + defence);
    taken *= damage;
    taken *= 1 - Share(combatNum.DamageDel.Value);
    taken *= 1 + Share(combatNum.BeHarmed.Value);
    // The number shows the hit before the shields; the log below gets only what passes them.
    ShowNumber(taken, type);

    const float unshielded = shield.SubDamage(taken);
    UpdateShield();
    SetCurBlood(curBlood - unshielded);
    CombatLog::Instance().RecordDamage(*this, Truncate(unshielded), type);
    if (curBlood > 0) return;
    SetCurBlood(0);
    Die();
}

void MonsterCard::Cure(float value) {
    if (isDie) return;
    SetCurBlood(curBlood + value);
    // HP 900 of 1000 cured by 300 is stored as 1200 and then as 1000, so `HpChange` is raised
    // twice; the log and the number show 300.
    if (const auto maximum = static_cast<float>(combatNum.Blood.Value); curBlood > maximum)
        SetCurBlood(maximum);
    CombatLog::Instance().RecordAMsg(*this, fmt::format("受到治疗血量回复{}", Truncate(value)));
    ShowNumber(value, AllEnum::DamageType::Cure);
}

void MonsterCard::Die() {
    // A passive that answered the fatal hit may have dealt the death already, with its drop.
    if (std::exchange(isDie, true)) return;
    ShowLife();
    BattleSystem& battle = BattleSystem::Instance();
    if (Side() == OwnerType::Enemy && GameData::gameMode == GameMode::Level) battle.CardFallPrize(Kind());
    CombatLog::Instance().RecordAMsg(*this, "阵亡");
    battle.IsGameOver();
}

void MonsterCard::PrintCombatBox() const {
    Log::Info("{}\n护盾 {}/{}\n血量 {}/{}\n", combatNum.GetCombatData(), shield.GetSurValue(),
              shield.GetBaseValue(), curBlood, combatNum.Blood.Value);
}

}  // namespace quorix
