/*
 * Plays battles by stepping the engine's world in fixed slices of game time instead of waiting for
 * a display. BootGame has to run first, as it builds the root layout and the starting data. A
 * fight then sets its teams or stage, opens the battle panel, and WatchBattle steps the world
 * until the turn state says won or lost or the time limit passes. The state is global, so a
 * process has one battle at a time and each starts from what the last one left.
 */
#include "balance/headless_game.h"

#include <stdexcept>

#include "battle/flow/battle_system.h"
#include "battle/screens/action_dialog.h"
#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/layout.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"

namespace quorix::balance {
namespace {

// In seconds of game time. While the gauges run, the length of a frame decides close races, so it is that of
// x2 at 30 frames a second. Everything else only waits, and always for a multiple of the longer frame.
constexpr float kGaugeFrame = 2.0f / 30;
constexpr float kWaitingFrame = 0.25f;

// Has to equal the action dialog's text exactly, or failed turns are no longer counted.
constexpr char kFailedTurnBanner[] = "发动失败";

BattleSystem& Battle() {
    return BattleSystem::Instance();
}

bool IsOver() {
    return Battle().turnState == TurnState::WON || Battle().turnState == TurnState::LOST;
}

bool IsInTurn() {
    return Battle().turnState == TurnState::PLAYERTURN || Battle().turnState == TurnState::ENEMYTURN;
}

// The sum spares WatchTurn from knowing whose turn it is. Mana that one side takes from the other
// cancels out.
int ManaOfBothSides() {
    return Battle().Player->Mp() + Battle().Enemy->Mp();
}

// The frames are in game time but the world is stepped in real time, hence the division: at x2 a
// gauge frame of 1/15 s is a step of 1/30 s.
void Step() {
    World::Step((Battle().turnState == TurnState::START ? kGaugeFrame : kWaitingFrame) / Time::Scale());
}

// Call it when a turn has just begun: it reads the banner before the first step, then runs the
// turn to its end.
void WatchTurn(Outcome& outcome) {
    outcome.failedTurns.Count(Battle().actionDialog->SkTxt->GetText() == kFailedTurnBanner);
    // The skill is paid for by now and the refill stands still, so any gain is a skill's.
    const int mana = ManaOfBothSides();
    while (IsInTurn()) Step();
    outcome.chargingTurns.Count(ManaOfBothSides() > mana);
}

Outcome WatchBattle() {
    Outcome outcome;
    const double start = Time::Now();
    while (!IsOver()) {
        const double elapsed = Time::Now() - start;
        // Checked only between turns. A battle given up here keeps `seconds` at kNever, while its
        // tallies and first action stay.
        if (elapsed > kEndlessSeconds) return outcome;
        if (IsInTurn()) {
            outcome.firstAction = std::min(outcome.firstAction, elapsed);
            WatchTurn(outcome);
        } else {
            Step();
        }
    }
    outcome.won = Battle().turnState == TurnState::WON;
    outcome.seconds = Time::Now() - start;
    return outcome;
}

// The teams or the stage must be in place before this call, since the battle starts within it.
void OpenBattle(GameMode mode) {
    UIPanelMgr::Instance().CloseAll();
    GameData::gameMode = mode;
    MyTool::OpenUIPanel(UIPanelName::BattlePanel);
    Battle().BattleStart();
}

void OpenStage(int stage) {
    UserInfo& profile = SaveData::Profile();
    // With HighestLevel at 4, stage 4 may be fought and stage 5 throws.
    if (stage > profile.HighestLevel) throw std::logic_error(fmt::format("stage {} is still locked", stage));
    if (GameData::UserCardCountIsMax() && GameData::GetUserCardCountResult(ConstData::teamMonCardMaxNum)) {
        throw std::logic_error("the hall starts no battle while the card box is this full");
    }
    profile.LastLevel = stage;
    OpenBattle(GameMode::Level);
}

}  // namespace

void BootGame() {
    Log::SetEnabled(false);
    const Layout* root = Layouts::Load("Prefabs/GameRoot");
    if (!root) throw std::runtime_error("the game's assets are not in " + Resources::Root());
    root->Instantiate();
    GameData::MonsterClassify();
    SaveData::Instance().GetUserData().UpdateInfos({});
    SaveData::Cards().UpdateInfos({});
    SaveData::Eggs().UpdateInfos({});
    SaveData::Shop().UpdateInfos({});
    GameData::UpdateGold(ConstData::goldInit, false);

    // Loaded now, or every job would load them again.
    StaticDataRoot::Instance().GetSkillBaseData().GetAllInfos();
    MyTool::OpenUIPanel(UIPanelName::BattlePanel);
    World::Step(kWaitingFrame);
    UIPanelMgr::Instance().CloseAll();
}

Outcome FightMatch(const TeamCards& player, const TeamCards& enemy) {
    GameData::UserFightCardInfos = player;
    GameData::ArenaUserMonsterInfos = enemy;
    OpenBattle(GameMode::Match);
    return WatchBattle();
}

Outcome FightOnEitherSide(const TeamCards& team, const TeamCards& other) {
    if (Random::Range(0, 2) == 0) return FightMatch(team, other);
    Outcome outcome = FightMatch(other, team);
    // Turns the result round for the team that fought as the enemy. A battle that was given up is
    // a win for neither side, so it stays false.
    outcome.won = !outcome.won && outcome.seconds != kNever;
    return outcome;
}

Outcome FightStage(int stage, GameSpeedType speed) {
    OpenStage(stage);
    Battle().SetGameSpeed(speed);
    return WatchBattle();
}

void FightForAnHour(int stage, const std::function<void(const Outcome&)>& ended) {
    OpenStage(stage);
    Battle().EnterTiming();
    while (true) {
        ended(WatchBattle());
        // A battle that was given up also ends the hour. Otherwise the finished state has to pass
        // first, or WatchBattle would return at once and report the same battle again.
        if (!IsOver() || !Battle().IsAutoBattle) return;
        while (IsOver()) World::Step(kWaitingFrame);
    }
}

void RunFor(double seconds) {
    // Rounds up to whole frames: 0.6 s takes three steps, 0.75 s in all.
    for (double run = 0; run < seconds; run += kWaitingFrame) World::Step(kWaitingFrame);
}

}  // namespace quorix::balance
