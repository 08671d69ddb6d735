/*
 * Decides and settles the end of a battle. IsGameOver reacts to a wiped-out side by halting the
 * gauges and scheduling DecideBattle, which either calls EndBattle or lets the battle go on if the
 * side has been revived. EndBattle opens the result panel, gives the awards and saves. EndGame is
 * the separate way back to the hall.
 */
#include "battle/flow/battle_system.h"
#include "battle/units/monster_card.h"
#include "data/rules/game_data.h"
#include "framework/events/event_center.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/time/wait_time_manager.h"

namespace quorix {
namespace {

constexpr float kLastChanceSeconds = 1;
constexpr float kVictoryExperience = 0.1f;

}  // namespace

void BattleSystem::IsGameOver() {
    if (IsOver() || !(Player->hand.IsAce() || Enemy->hand.IsAce())) return;
    // OnUpdate fills gauges only in START, and ActorTurn leaves this state alone when it finishes,
    // so no new turn begins during the wait.
    turnState = TurnState::NULL_;
    // Safe without a handle: hiding or destroying the battle cancels the wait.
    if (!endCheck_) endCheck_ = WaitTimeManager::WaitTime(kLastChanceSeconds, [this] { DecideBattle(); });
}

void BattleSystem::DecideBattle() {
    // Checked first, so a battle in which both sides are wiped out is lost.
    if (Player->hand.IsAce()) return EndBattle(TurnState::LOST);
    if (Enemy->hand.IsAce()) return EndBattle(TurnState::WON);
    // A turn that is still running goes on alone, rather than beside the next one.
    if (!IsOver()) turnState = runningTurn_;
}

void BattleSystem::EndBattle(TurnState state) {
    if (IsOver()) return;
    // Must be set before the steps below: MatchAward does nothing unless IsOver holds, and a
    // repeated call is turned away by the same test.
    turnState = state;
    if (state == TurnState::LOST) Lost();
    if (state == TurnState::WON) Won();
    if (GameData::gameMode == GameMode::Match) MatchAward(state);

    GameData::UpdateUserAllEggCount();
    GameData::SaveFall_MonsterCardData();
    GameData::SaveUserData(false);
    EventCenter::Broadcast(EventCode::GAME_END);
    GameData::SaveUserGoldNum();
}

void BattleSystem::Won() const {
    MyTool::OpenUIPanel(timeMode == TimeMode::Timing ? UIPanelName::AutoBattlePanel
                                                     : UIPanelName::openGameOverWinPanel);
    // AllCards keeps the dead, so fallen units gain experience as well.
    for (const MonsterCard* unit : Player->hand.AllCards)
        GameData::BattleCardUpLevel(*unit->Info, kVictoryExperience);
}

void BattleSystem::Lost() const {
    MyTool::OpenUIPanel(timeMode == TimeMode::Timing ? UIPanelName::AutoBattlePanel
                                                     : UIPanelName::openGameOverFailPanel);
}

void BattleSystem::MatchAward(TurnState state) const {
    // Without an opponent's record there is nobody to report the result against.
    if (!IsOver() || !GameData::AreanUserInfo) return;
    GameData::AreanGameOver(GameData::deviceOnlyLogo, GameData::AreanUserInfo->deviceID,
                            state == TurnState::WON ? "0" : "1");
}

void BattleSystem::EndGame() {
    MyTool::PlayClick();
    GameData::SaveUnsavedGains();
    UIPanelMgr::Instance().CloseAll();
    MyTool::OpenUIPanel(UIPanelName::menuPanel);
    MyTool::OpenUIPanel(UIPanelName::mainScenePanel);
}

}  // namespace quorix
