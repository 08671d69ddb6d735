/*
 * Runs the panels that follow a battle: one for a win, one for a defeat, and one for automatic
 * play that starts the next battle after a countdown. They leave through BattleSystem, with
 * EndGame to stop or BattleStart to go on. Stage progress is written when the win panel is shown,
 * not when a button is pressed, so it is kept whichever way the player leaves.
 */
#include "battle/screens/result_panels.h"

#include <fmt/core.h>

#include "battle/flow/battle_system.h"
#include "data/rules/game_data.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

constexpr float kCountdownSeconds = 3;

/// False after an earlier stage, and after the last one.
bool UnlockNextStage() {
    UserInfo& profile = SaveData::Profile();
    if (profile.LastLevel != profile.HighestLevel || profile.LastLevel >= ConstData::MaxLevel) return false;
    // Both numbers move together, for example from 7 and 7 to 8 and 8, so a win at the new stage
    // passes the equality check again. With LastLevel 3 and HighestLevel 7 nothing changes.
    profile.LastLevel = ++profile.HighestLevel;
    ShowToast(fmt::format("恭喜你解锁了关卡 {}", profile.LastLevel));
    return true;
}

}  // namespace

QUORIX_COMPONENT(GameOverWinPanel);
QUORIX_COMPONENT(GameOverFailPanel);
QUORIX_COMPONENT(AutoBattlePanel);

void GameOverWinPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, LevelPanel, BackBtnLevel, NextLevelBtn, ArenaPanel, BackBtnArena);
}

void GameOverWinPanel::OnShow() {
    const bool isLevel = GameData::gameMode == GameMode::Level;
    ArenaPanel->SetActive(!isLevel);
    LevelPanel->SetActive(isLevel);
    // The mode is tested first, so that an arena win never reaches the stage counters. The button
    // for the next stage shows only if this very win unlocked one.
    const bool unlocked = isLevel && UnlockNextStage();
    NextLevelBtn->Owner()->SetActive(unlocked);
}

void GameOverWinPanel::OnStart() {
    BackBtnLevel->onClick.Add(this, &GameOverWinPanel::EndGame);
    BackBtnArena->onClick.Add(this, &GameOverWinPanel::EndGame);
    NextLevelBtn->onClick.Add(this, &GameOverWinPanel::StartNextGame);
}

void GameOverWinPanel::EndGame() {
    BattleSystem::Instance().EndGame();
}

void GameOverWinPanel::StartNextGame() {
    // Closed before the battle starts, so that the result does not lie over the new battle.
    MyTool::CloseUIPanel(UIPanelName::openGameOverWinPanel);
    BattleSystem::Instance().BattleStart();
}

void GameOverFailPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, BackBtn);
}

void GameOverFailPanel::OnStart() {
    BackBtn->onClick.Add(this, &GameOverFailPanel::EndGame);
}

void GameOverFailPanel::EndGame() {
    BattleSystem::Instance().EndGame();
}

void AutoBattlePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, BackBtn, StartBtn, LookAwardBtn, title, tips);
}

void AutoBattlePanel::OnShow() {
    // Both are reset at each showing; otherwise the countdown would go on from where the last one
    // stopped.
    clock = kCountdownSeconds;
    timer = 0;
    ShowClock();
    const TurnState state = BattleSystem::Instance().turnState;
    // Any other state leaves the title as it was.
    if (state == TurnState::LOST) title->SetText("很遗憾,你输了!");
    if (state == TurnState::WON) title->SetText("游戏胜利!");
}

void AutoBattlePanel::OnStart() {
    StartBtn->onClick.Add(this, &AutoBattlePanel::StartNextGame);
    BackBtn->onClick.Add(this, &AutoBattlePanel::EndGame);
    LookAwardBtn->onClick.Add(this, &AutoBattlePanel::OpenAwardPanel);
}

void AutoBattlePanel::OnUpdate() {
    timer += Time::RealDelta();
    if (timer < 1) return;
    // The clock shows 3, 2, 1 and 0 for a second each, so the next battle starts after about four
    // seconds, when a full second has passed at 0.
    if (clock <= 0) return StartNextGame();
    // Subtracting keeps the remainder: at 1.02 the next second starts with 0.02, and the countdown
    // does not drift with the frame rate.
    timer -= 1;
    clock -= 1;
    ShowClock();
}

void AutoBattlePanel::ShowClock() const {
    tips->SetText(fmt::format("{:.0f}s后将自动开启下一局", clock));
}

void AutoBattlePanel::StartNextGame() {
    // The countdown also runs while the prize panel is open, so that panel has to be closed here
    // too.
    MyTool::CloseUIPanel(UIPanelName::viewFallPrizePanel);
    MyTool::CloseUIPanel(UIPanelName::AutoBattlePanel);
    BattleSystem::Instance().BattleStart();
}

void AutoBattlePanel::EndGame() {
    BattleSystem::Instance().EndGame();
}

void AutoBattlePanel::OpenAwardPanel() {
    MyTool::PlayClick();
    MyTool::OpenUIPanel(UIPanelName::viewFallPrizePanel);
}

}  // namespace quorix
