/*
 * Draws one battle card: its bars, its hit and attack effects, and the skill icons that rise from
 * it. The rules call in here when something happens, and `OnUpdate` does what takes time, moving
 * the HP bars towards `curBlood` and ending the effects. Skill icons come from a pool and run on
 * tweens, with a timer that hands them back.
 */
#include <fmt/core.h>

#include "battle/screens/battle_card_panel.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/spells/skill.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"
#include "battle/units/sprite_flicker.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/resources/pool_mgr.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/time/wait_time_manager.h"
#include "framework/widgets/named_choice.h"

namespace quorix {
namespace {

constexpr float kEffectSeconds = 1;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.25f;

// Shares of the whole bar per frame, at normal speed.
constexpr float kHpBarRise = 0.05f;
constexpr float kTrailFall = 0.01f;

constexpr float kIconFadeSeconds = 0.25f;
constexpr float kIconScale = 3;
constexpr float kIconFlightSeconds = 0.5f;
// The icon goes back to the pool after this time, so it has to outlast the animation, which ends
// at 0.25 + 0.5 + 0.25 = 1 second.
constexpr float kSkillIconSeconds = 2;
constexpr float kPassiveIconRestSeconds = 0.5f;
constexpr float kPassiveIconSeconds = 1.5f;

}  // namespace

void MonsterCard::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, ShowDetalBtn, RareFrme, MainGo, DieIconGo, HeadIcon, HpSlider, HpSubEffect,
                  ShieldSlider, LvText, AttackFX, TakeDamageFX, Flicker, hpFill, hpSprites, actingMarks);
}

void MonsterCard::OnCreate() {
    ShowDetalBtn->onClick.Add(this, &MonsterCard::ShowMonsterDetal);
}

void MonsterCard::OnUpdate() {
    if (isCloseFx) {
        isCloseFxTimer -= Time::Delta();
        if (isCloseFxTimer <= 0) {
            isCloseFx = false;
            AttackFX->SetActive(false);
            TakeDamageFX->SetActive(false);
            // The shake is over by now, a quarter of a second against one; this removes any scale
            // it left.
            Owner()->SetLocalScale(1);
        }
    }
    if (!isDie) UpdateHpBars();
}

void MonsterCard::UpdateHpBars() {
    // The divisor is at least 1, as the maximum can be 0, and the clamp keeps the bar at full when
    // HP exceeds a lowered maximum.
    hpSliderValue = Clamp01(curBlood / static_cast<float>(std::max(combatNum.Blood.Value, 1)));
    // Exact comparison works, because `min` and `max` below end on the target itself.
    if (HpSlider->Value() == hpSliderValue && HpSubEffect->Value() == hpSliderValue) return;
    // Gains creep and losses show at once: from 0.5, a target of 0.8 gives 0.55 in the first
    // frame, a target of 0.2 gives 0.2.
    const float shown = std::min(HpSlider->Value() + kHpBarRise * Time::Scale(), hpSliderValue);
    HpSlider->SetValueWithoutNotify(shown);
    // After that loss the trail goes 0.49, 0.48 and so on down to 0.2; in a gain `shown` pushes it
    // up along with the bar.
    HpSubEffect->SetValueWithoutNotify(std::max(HpSubEffect->Value() - kTrailFall * Time::Scale(), shown));
}

void MonsterCard::ShowCard() {
    LvText->SetText(fmt::format("Lv.{}", Info->GetLevel()));
    ShowNamed(RareFrme, Kind().rare);
    HeadIcon->SetSprite(SaveLoadSprites::MonsterIcon(Kind().resPath));
    hpFill->SetSprite(hpSprites.at(static_cast<size_t>(Side())));
}

void MonsterCard::ShowLife() {
    buffManager->Layout->SetActive(!isDie);
    DieIconGo->SetActive(isDie);
    MainGo->SetActive(!isDie);
}

void MonsterCard::ShowNumber(float amount, AllEnum::DamageType type) const {
    MessageFactory::CreateFloatWold(std::to_string(Truncate(amount)), Owner()->Position(), type);
}

void MonsterCard::UpdateShield() {
    const bool shielded = shield.GetSurValue() != 0;
    ShieldSlider->Owner()->SetActive(shielded);
    // Without shields both values are 0, so the division has to stay behind the test.
    if (shielded) ShieldSlider->SetValueWithoutNotify(shield.GetSurValue() / shield.GetBaseValue());
}

void MonsterCard::ShowActing(bool acting) const {
    for (GameObject* mark : actingMarks) mark->SetActive(acting);
}

void MonsterCard::AttackState() {
    AttackFX->SetActive(true);
    Tweens::ShakeScale(Owner(), kShakeSeconds, kShakeStrength);
    DelayCloseFx();
}

void MonsterCard::TakeDamageState() {
    Flicker->SetInvincible(true);
    // Shown afresh, so that each hit of a volley flashes.
    TakeDamageFX->SetActive(false);
    TakeDamageFX->SetActive(true);
    DelayCloseFx();
}

void MonsterCard::DelayCloseFx() {
    isCloseFx = true;
    // Both effects share this timer: a new hit or attack restarts it, and they go out together.
    isCloseFxTimer = kEffectSeconds;
}

void MonsterCard::ShowSkills(const Units& targets, const Skill& skill) const {
    for (const MonsterCard* target : targets) ShowSkillAnim(target->Owner(), skill);
}

void MonsterCard::ShowSkillAnim(const GameObject* target, const Skill& skill) const {
    const Image* icon = RaiseSkillIcon(skill, kIconFadeSeconds + kIconFlightSeconds, kSkillIconSeconds);
    // The delay lets the icon fade in on the spot; it flies from 0.25 to 0.75 seconds and then
    // fades out.
    Tweens::Move(icon->Owner(), target->Position(), kIconFlightSeconds).SetDelay(kIconFadeSeconds);
}

void MonsterCard::ShowPassiveAnim(const Skill& skill) const {
    RaiseSkillIcon(skill, kPassiveIconRestSeconds, kPassiveIconSeconds)->Owner()->SetLocalScale(1);
}

Image* MonsterCard::RaiseSkillIcon(const Skill& skill, float fadeOutAfter, float returnAfter) const {
    // Shared by all cards and looked up only while the handle is empty.
    if (!SkillParent) SkillParent = UIPanelMgr::Instance().GetUI(UIPanelName::BattlePanel);
    const Handle<GameObject> object = MyTool::TakeFromPool(GameObjName::SkillIcon, SkillParent);
    object->SetPosition(Owner()->Position());
    Image* icon = object->GetComponent<Image>();
    icon->SetSprite(SaveLoadSprites::SpellIcon(skill.ID));

    Tweens::Fade(icon, 1, kIconFadeSeconds);
    Tweens::Scale(object, kIconScale, kIconFadeSeconds);
    Tweens::Fade(icon, 0, kIconFadeSeconds).SetDelay(fadeOutAfter);
    // Captures the handle and not the card, so the return does not depend on the card.
    WaitTimeManager::WaitTime(returnAfter, [object] { PoolMgr::Instance().ReuseGameObject(object); });
    return icon;
}

void MonsterCard::ShowMonsterDetal() {
    MyTool::OpenUIPanel(UIPanelName::BattleCardPanel)->GetComponent<BattleCardPanel>()->SetCard(this);
}

}  // namespace quorix
