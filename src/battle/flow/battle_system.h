#pragma once

#include <map>
#include <string>

#include "battle/battle_types.h"
#include "battle/flow/actor.h"
#include "data/player/arena_records.h"
#include "engine/scene/game_object.h"

namespace quorix {

class ActionDialog;
class Button;
class Image;
class Layout;
class Text;
struct Sprite;

/// Conducts the battle on the battle panel. The gauges fill until one unit's passes 100; while that unit
/// takes its turn, gauges, mana and buff time stand still.
class BattleSystem : public Component {
public:
    /// There from the first opening of the battle panel on.
    static BattleSystem& Instance() { return *instance_; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;

    // ---- Set-up (battle_setup.cpp)

    /// Replaces the last battle by one for `GameData::gameMode`. Speed, automatic mode and drops carry over.
    void BattleStart();
    /// `parent` is a slot, named with its position.
    MonsterCard* CreateCard(GameObject* parent, CardPtr info, Actor& actor);

    // ---- Turns (battle_system.cpp)

    TurnState GetTurnState() const { return turnState; }
    /// Plays a spell sound either way.
    void ShowActionDialog(bool isOn, const std::string& SkillName) const;
    int GetEnemyDieCount() const { return static_cast<int>(Enemy->hand.GetDieCards().size()); }
    void CardFallPrize(const MonsterBaseInfo& info) const;

    // ---- The end (battle_end.cpp)

    /// After a death: a side that is wiped out has one second to come back to life.
    void IsGameOver();
    /// `state` is `WON` or `LOST`. A battle ends only once.
    void EndBattle(TurnState state);
    /// Back to the hall, with whatever has been gained saved.
    void EndGame();

    // ---- Speed, pause and the automatic hour (battle_clock.cpp)

    void SetGameSpeed(GameSpeedType type);
    void SwitchGameSpeed();
    void BattleAddSpeed();
    void PauseGame();
    void SetGameState(GameState state);
    void EnterTiming();
    void UpdateTime();
    void UpdateTimeShow(float secondsLeft);
    void ResetTimer();

    Handle<Actor> Player;
    Handle<Actor> Enemy;
    std::vector<Handle<GameObject>> PlayerCardPos;
    std::vector<Handle<GameObject>> EnemyCardPos;
    const Layout* unitTemplate = nullptr;
    const Layout* markerTemplate = nullptr;
    /// The action track: the markers' parent, and its two ends.
    Handle<GameObject> ActionSlider;
    Handle<GameObject> StartPoint;
    Handle<GameObject> EndPoint;
    Handle<ActionDialog> actionDialog;
    Handle<Image> background;
    Handle<Text> TimeText;
    Handle<Text> LevelText;
    /// Stands in for `LevelText` in an arena match.
    Handle<GameObject> arenaTitle;
    Handle<Button> SpeedBtn;
    Handle<Button> PauseBtn;
    /// The picture on the speed button, and what it shows at x1, x2 and x4.
    Handle<Image> speedIcon;
    std::vector<const Sprite*> SpeedSprite;
    Handle<Text> speedText;
    std::vector<const Sprite*> StopOrStart;
    float TimingTotalTime = 3600;
    float TimerInter = 0.12f;

    /// The player's units, then the enemy's; the dead stay.
    Units MonstorList;
    TurnState turnState = TurnState::NULL_;
    GameState gameState = GameState::Start;
    GameSpeedType gameSpeed = GameSpeedType::One;
    TimeMode timeMode = TimeMode::Normal;
    bool IsAutoBattle = false;
    /// Real seconds left of the automatic mode.
    float result = 0;

private:
    void ClearData();
    void StopRoutines();
    void SetLevelPlayerInfo();
    void SetLevelEnemyInfo();
    void SetMatchPlayerInfo();
    void SetMatchEnemyInfo();
    void FillSide(Actor& actor, const std::vector<Handle<GameObject>>& slots, const TeamCards& team);
    void CaretaActionItem(const MonsterCard& unit);
    void PlaceMarker(GameObject& marker, const MonsterCard& unit, float gauge) const;
    Routine SetupBattle();

    void GameLoop();
    void BeginTurn(MonsterCard& unit);
    Routine ActorTurn(MonsterCard* attacker);
    /// `skill` is the one being cast, if any.
    Routine Announce(MonsterCard* attacker, std::string text, const Skill* skill) const;
    /// Lights up the unit and its marker, or ends that.
    void ShowActing(MonsterCard& unit, bool acting) const;
    bool IsOver() const { return turnState == TurnState::WON || turnState == TurnState::LOST; }

    void DecideBattle();
    void Won() const;
    void Lost() const;
    void MatchAward(TurnState state) const;

    static inline Handle<BattleSystem> instance_;

    std::map<const MonsterCard*, GameObject*> ActionIconDict;
    int ActionDistance = 0;
    /// Whose turn routine is running, also while the end is pending; `START` when none is.
    TurnState runningTurn_ = TurnState::START;
    RoutineHandle endCheck_;

    float NextTime = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    std::string GameTime;
};

}  // namespace quorix
