/*
 * Runs the cycle of turns. In START, OnUpdate fills the gauges through GameLoop until one passes
 * the full mark; BeginTurn then changes turnState, which stops the filling, and starts ActorTurn
 * to announce and carry out the action. ActorTurn ends by restoring START, unless a pending end
 * has set NULL_ or the battle is over. runningTurn_ remembers the turn meanwhile, so that
 * DecideBattle can resume it.
 */
#include "battle/flow/battle_system.h"

#include "battle/screens/action_dialog.h"
#include "battle/spells/affect_target_factory.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/spells/monster_skill_manager.h"
#include "battle/spells/skill.h"
#include "battle/units/arithmetic.h"
#include "battle/units/monster_card.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "framework/events/event_center.h"

namespace quorix {
namespace {

using AllEnum::PassiveEventType;

constexpr float kBannerSeconds = 1;
constexpr float kTurnRestSeconds = 0.5f;

// The targets are chosen from the sponsor's point of view, so one code serves both sides.
void RaiseOn(MonsterCard& sponsor, AllEnum::SelectTarget code, PassiveEventType event) {
    for (MonsterCard* unit : AffectTargetFactory::GetTargets(sponsor, code))
        unit->SkillManager->PassiveEvent(event);
}

}  // namespace

QUORIX_COMPONENT(BattleSystem);

void BattleSystem::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Player, Enemy, PlayerCardPos, EnemyCardPos, unitTemplate, markerTemplate,
                  ActionSlider, StartPoint, EndPoint, actionDialog, background, TimeText, LevelText,
                  arenaTitle, SpeedBtn, PauseBtn, speedIcon, speedText, SpeedSprite, StopOrStart,
                  TimingTotalTime, TimerInter);
}

void BattleSystem::OnCreate() {
    // A second instance removes itself before it hooks up buttons or replaces the first.
    if (instance_) return Owner()->Destroy();
    instance_ = this;
    SpeedBtn->onClick.Add(this, &BattleSystem::SwitchGameSpeed);
    PauseBtn->onClick.Add(this, &BattleSystem::PauseGame);
    DelegateMgr::Instance().battleAddSpeed.Add(this, &BattleSystem::BattleAddSpeed);
    // Measured once, as a whole number; PlaceMarker scales the gauges to it.
    ActionDistance = Truncate(Length(EndPoint->LocalPosition() - StartPoint->LocalPosition()));
}

void BattleSystem::OnShow() {
    const bool isLevel = GameData::gameMode == GameMode::Level;
    PauseBtn->Owner()->SetActive(isLevel);
    LevelText->Owner()->SetActive(isLevel);
    arenaTitle->SetActive(!isLevel);
    // Cleared on opening the panel and not in BattleStart, so drops add up over battles fought in
    // a row.
    GameData::allFallPrizeInfos.clear();
    SetGameSpeed(GameSpeedType::One);
    timeMode = TimeMode::Normal;
    ResetTimer();
}

void BattleSystem::OnHide() {
    // The time scale is global, and x4 or a pause would otherwise outlast the battle panel.
    Time::SetScale(1);
    StopRoutines();
}

void BattleSystem::OnUpdate() {
    if (gameState == GameState::Pause) return;
    if (timeMode == TimeMode::Timing) UpdateTime();
    if (turnState == TurnState::START) {
        // May begin a turn and so change turnState. The mana still refills in that frame, but the
        // buffs below test the state again and get 0 seconds.
        GameLoop();
        Player->OnUpdate(Time::Delta());
        Enemy->OnUpdate(Time::Delta());
    }
    for (MonsterCard* unit : MonstorList) {
        unit->buffManager->OnUpdate(turnState == TurnState::START ? Time::Delta() : 0);
    }
}

void BattleSystem::GameLoop() {
    // The first unit in the list to pass the mark takes the turn, and the return leaves the units
    // after it unfilled for this frame.
    for (MonsterCard* unit : MonstorList) {
        GameObject& marker = *ActionIconDict.at(unit);
        marker.SetActive(!unit->isDie);
        if (unit->isDie) continue;
        // At a rate of 20 a second, a gauge that starts at 7 needs 4.65 seconds to reach 100.
        unit->SetCurActionValue(unit->CurActionValue() + unit->ActionRate() * Time::Delta());
        PlaceMarker(marker, *unit, unit->CurActionValue());
        // A frozen gauge is not emptied by a turn, and no buff runs out during one: it would never let go.
        if (unit->CurActionValue() > MonsterCard::kFullGauge && !unit->LockAction) return BeginTurn(*unit);
    }
}

void BattleSystem::BeginTurn(MonsterCard& unit) {
    RaiseOn(unit, AllEnum::SelectTarget::tmAllExceptSelf, PassiveEventType::OnTmMoveStart);
    RaiseOn(unit, AllEnum::SelectTarget::opAll, PassiveEventType::OnOpActionTime);
    unit.SkillManager->PassiveEvent(PassiveEventType::OnMoveStart);
    // Emptied after the passives, so what they add to this gauge is lost. The surplus goes too:
    // 103 becomes 0, not 3.
    unit.SetCurActionValue(0);

    const bool isEnemy = unit.Side() == OwnerType::Enemy;
    // turnState may be replaced by NULL_ during the turn, while runningTurn_ keeps the side until
    // the routine ends.
    turnState = runningTurn_ = isEnemy ? TurnState::ENEMYTURN : TurnState::PLAYERTURN;
    Log::Info("{}", isEnemy ? "EnemyTurn" : "PlayerTurn");
    StartCoroutine(ActorTurn(&unit));
}

Routine BattleSystem::ActorTurn(MonsterCard* attacker) {
    // Paid for even when a taunt or a silence keeps it from being used.
    const SkillPtr skill = attacker->SkillManager->PrepareSkill();
    // A taunt by a unit that has since died no longer binds.
    MonsterCard* taunter =
        attacker->ForceTarget && !attacker->ForceTarget->isDie ? attacker->ForceTarget : nullptr;
    const bool casts = !taunter && skill && !attacker->LockSkill;

    // A taunt comes before the skill. With no taunter and no usable skill, the banner reports the
    // failure and the turn passes without an action.
    const std::string banner = taunter ? "普通攻击" : casts ? skill->Info.name : "发动失败";
    ShowActing(*attacker, true);
    co_await Announce(attacker, banner, casts ? skill.get() : nullptr);
    // An opponent's answer to the announcement may have killed it meanwhile.
    const bool standing = !attacker->isDie;
    if (standing && taunter) {
        taunter->TakeDamage(static_cast<float>(attacker->combatNum.Attack.Value), 0,
                            AllEnum::DamageType::Spell);
    } else if (standing && casts) {
        // Waits for the whole skill, so the end-of-turn events come after its effects.
        co_await MonsterSkillManager::ReleaseSkill(skill);
    }

    EventCenter::Broadcast(EventCode::ON_ACTION_END);
    attacker->SkillManager->PassiveEvent(PassiveEventType::OnMoveEnd);
    co_await WaitSeconds(kTurnRestSeconds);
    ShowActing(*attacker, false);
    // Reset even while the end is pending: if the side is revived, DecideBattle copies START from
    // here and the gauges run again.
    runningTurn_ = TurnState::START;
    if (turnState != TurnState::NULL_ && !IsOver()) turnState = TurnState::START;
}

// The text is taken by value, so it lives in the coroutine's own frame across the wait.
Routine BattleSystem::Announce(MonsterCard* attacker, std::string text, const Skill* skill) const {
    attacker->AttackState();
    actionDialog->SetSkill(skill);
    ShowActionDialog(true, text);
    co_await WaitSeconds(kBannerSeconds);
    ShowActionDialog(false, "");
}

void BattleSystem::ShowActing(MonsterCard& unit, bool acting) const {
    unit.ShowActing(acting);
    // Relies on CreateCard having made a marker for the unit.
    GameObject* marker = ActionIconDict.at(&unit);
    marker->Find("Acting")->SetActive(acting);
    marker->SetAsLastSibling();
}

void BattleSystem::ShowActionDialog(bool isOn, const std::string& SkillName) const {
    GameData::RandomPlaySpellAudio();
    isOn ? actionDialog->Show(SkillName, turnState) : actionDialog->Hide();
}

void BattleSystem::CardFallPrize(const MonsterBaseInfo& info) const {
    GameData::CardFallPrize(info);
}

}  // namespace quorix
