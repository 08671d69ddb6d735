/*
 * Controls the pace of the battle: game speed, pause and the countdown of the automatic mode.
 * Speed and pause both act through the global time scale, while gameSpeed remembers the chosen
 * speed across a pause. EnterTiming starts the countdown, OnUpdate drives it through UpdateTime,
 * and its end brings back normal mode.
 */
#include <fmt/core.h>

#include "battle/flow/battle_system.h"
#include "battle/units/arithmetic.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/event_center.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

// Index into both the speed names and SpeedSprite, which therefore needs three entries.
size_t StepOf(GameSpeedType speed) {
    return speed == GameSpeedType::One ? 0 : speed == GameSpeedType::Double ? 1 : 2;
}

/// By its step, so the players know x4 as the third speed.
void AnnounceSpeed(GameSpeedType speed) {
    constexpr const char* kNames[] = {"一倍速", "二倍速", "三倍速"};
    ShowToast(kNames[StepOf(speed)]);
}

std::string CountdownText(int minute, int second) {
    return fmt::format("自动中… 剩余时间 : {:02}:{:02}", minute, second);
}

}  // namespace

void BattleSystem::SetGameSpeed(GameSpeedType type) {
    gameSpeed = type;
    Time::SetScale(static_cast<float>(type));
    speedIcon->SetSprite(SpeedSprite.at(StepOf(type)));
    speedText->SetText(fmt::format("x{}", static_cast<int>(type)));
}

void BattleSystem::SwitchGameSpeed() {
    MyTool::PlayClick();
    // Goes from x1 to x2, then to x4 in automatic mode; in other cases it falls back to x1.
    GameSpeedType next = GameSpeedType::One;
    if (gameSpeed == GameSpeedType::One) next = GameSpeedType::Double;
    if (gameSpeed == GameSpeedType::Double && IsAutoBattle) next = GameSpeedType::Four;
    AnnounceSpeed(next);
    SetGameSpeed(next);
}

void BattleSystem::BattleAddSpeed() {
    AnnounceSpeed(GameSpeedType::Four);
    SetGameSpeed(GameSpeedType::Four);
}

void BattleSystem::PauseGame() {
    MyTool::PlayClick();
    MyTool::OpenUIPanel(UIPanelName::PausePanel);
    SetGameState(GameState::Pause);
}

void BattleSystem::SetGameState(GameState state) {
    Time::SetScale(state == GameState::Pause ? 0 : static_cast<float>(gameSpeed));
    gameState = state;
}

void BattleSystem::EnterTiming() {
    IsAutoBattle = true;
    SetGameSpeed(GameSpeedType::Four);
    timeMode = TimeMode::Timing;
    // NextTime holds the value of result at the last redraw, so both start equal.
    result = NextTime = TimingTotalTime;
    TimeText->SetText(CountdownText(0, 0));
}

void BattleSystem::UpdateTime() {
    // Real time, so that x4 does not shorten the countdown.
    result -= Time::RealDelta();
    // Redraws once TimerInter has passed: from 3600 with a step of 0.12, at about 3599.88. The
    // end, too, is noticed at such a step.
    if (NextTime - result < TimerInter) return;
    NextTime = result;
    if (result > 0) return UpdateTimeShow(result);

    ResetTimer();
    // x4 is tied to automatic mode, which ResetTimer has just switched off.
    if (gameSpeed == GameSpeedType::Four) SetGameSpeed(GameSpeedType::Double);
    timeMode = TimeMode::Normal;
    MessageFactory::CreateDilaog("自动战斗结束！", "提示", DialogResult::Confirm, {});
    EventCenter::Broadcast(EventCode::END_TIMING_MODE);
}

void BattleSystem::UpdateTimeShow(float secondsLeft) {
    const int whole = Truncate(secondsLeft);
    // 3725 seconds give hour 1, minute 2 and second 5; the text shows the minute and second.
    hour = whole / 3600;
    minute = whole % 3600 / 60;
    second = whole % 60;
    millisecond = Truncate((secondsLeft - static_cast<float>(whole)) * 100);
    GameTime = CountdownText(minute, second);
    TimeText->SetText(GameTime);
}

void BattleSystem::ResetTimer() {
    IsAutoBattle = false;
    // Zeroes the time fields but also writes 00:00, so the text is blanked afterwards.
    UpdateTimeShow(0);
    TimeText->SetText("");
}

}  // namespace quorix
